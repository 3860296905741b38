#pragma once

#include <QVariantMap>

/// An app's entry in a ribbon tab, a menu or a like place.
/// Owned by the shared pointers that hold it; GUI thread.
class KAppCommonEntry
{
public:
    void setAttrMap(const QVariantMap &map) { attributes = map; }
    void setIconMap(const QVariantMap &map) { icons = map; }

    QVariantMap attrMap() const { return attributes; }
    QVariantMap iconMap() const { return icons; }

private:
    QVariantMap attributes;
    QVariantMap icons;
};
