#pragma once

#include <QString>
#include <QStringList>

// One language's word checker, behind which the dictionary library stays hidden (tests put a list
// of words in its place).
class Speller
{
public:
    virtual ~Speller() = default;
    virtual bool isCorrect(const QString &word) = 0;
    // Corrections, the likeliest first.
    virtual QStringList suggestions(const QString &word) = 0;
};
