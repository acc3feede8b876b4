#pragma once

// The large page the benchmarks open: about `megabytes` MB of Czech HTML in windows-1250 with CRLF
// breaks.

#include <QByteArray>
#include <QFile>
#include <QString>

inline void writeLargePage(const QString &path, int megabytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // "Příliš žluťoučký kůň úpěl ďábelské ódy" in windows-1250.
    const QByteArray czech("P\xf8\xedli\x9a \x9elu\x9do\xe8k\xfd k\xf9\xf2 \xfap\xecl \xef\xe1\x62\x65lsk\xe9 \xf3\x64y");
    file.write("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<body>\r\n");
    QByteArray chunk;
    int row = 0;
    while (file.size() < qint64(megabytes) * 1000 * 1000) {
        chunk.clear();
        for (int i = 0; i < 1000; ++i, ++row)
            chunk += "  <p class=\"r" + QByteArray::number(row % 97) + "\">" + czech + " &amp; " +
                     QByteArray::number(row) + "</p>\r\n";
        file.write(chunk);
    }
    file.write("</body>\r\n</html>\r\n");
}
