#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

// The security-document label app is a web app whose local description has no title, address or
// icons. They come from a configuration that another component of the suite stores, or else from
// the security-document service. Everything here is safe to call from any thread.

inline constexpr QLatin1String kTavrelAppId("tavrel", 6);

struct TavrelConfig
{
    QString iconCenter;
    QString iconNav;
    QString title;
    QString content;
    QString url;
};

/// Whether the suite's switch lets the app exist at all.
bool isTavrelEnabled();

/// The base URL of the security-document service; empty when there is none.
QString tavrelDomainUrl();

/// Reads a configuration and fills its "{{webpath}}" placeholders; nothing without the service's
/// URL.
std::optional<TavrelConfig> parseTavrelConfig(const QJsonObject &json);

/// The stored configuration; nothing unless the app is enabled, and all of it can be read.
std::optional<TavrelConfig> loadTavrelConfig();

bool isTavrelConfigStored();

/// Writes the stored configuration into the app's description; false when there is none.
bool applyTavrelConfig(QJsonObject &appJson);

/// The app's "icon_url" list.
QJsonArray tavrelIconJson(const QString &iconCenter, const QString &iconNav);
