#pragma once

#include <QCoreApplication>
#include <QTranslator>

/// While it lives, the "@" keys of the configuration translate to themselves in capitals.
class ShoutingTranslator : public QTranslator
{
public:
    ShoutingTranslator() { QCoreApplication::installTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *key, const char *, int) const override
    {
        return qstrcmp(context, "KAppObj") == 0 ? QString(key).toUpper() : QString();
    }
};
