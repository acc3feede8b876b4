#include "app/idle_probe.h"

#include "base/background_work.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

long peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Processor time the program has used, all its threads together.
long long cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

class IdleProbe : public QObject
{
public:
    explicit IdleProbe(QObject *parent) : QObject(parent) { waitForIdle(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key event travels up the widget tree: report it once, as it arrives. A key that makes a
        // shortcut (Ctrl+Z) never arrives as a key press: the shortcut's check before it is what
        // tells of it.
        const bool keyArrives = (event->type() == QEvent::KeyPress && event->spontaneous())
                                || event->type() == QEvent::ShortcutOverride;
        if (keyArrives) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Alt+Enter is timed from the Enter: the Alt pressed before it does nothing.
            if (!isModifierKey(key->key()) && key->timestamp() != m_lastKey) {
                m_lastKey = key->timestamp();
                std::printf("key %lld %lld\n", QDateTime::currentMSecsSinceEpoch(), cpuMilliseconds());
                std::fflush(stdout);
                waitForIdle();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void waitForIdle()
    {
        if (m_waiting)
            return;
        m_waiting = true;
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { reportWhenDone(); }); });
    }

    // Work handed to another thread (a search) counts as busy until its result is shown.
    void reportWhenDone()
    {
        if (backgroundWorkRunning()) {
            QTimer::singleShot(1, this, [this] { QTimer::singleShot(0, this, [this] { reportWhenDone(); }); });
            return;
        }
        m_waiting = false;
        std::printf("idle %lld %ld %lld\n", QDateTime::currentMSecsSinceEpoch(), peakMemoryKiB(), cpuMilliseconds());
        std::fflush(stdout);
    }

    quint64 m_lastKey = 0;
    bool m_waiting = false;
};

} // namespace

void installIdleProbe(QApplication &app)
{
    if (!qEnvironmentVariableIsSet("VELINOR_IDLE_PROBE"))
        return;
    app.installEventFilter(new IdleProbe(&app));
}
