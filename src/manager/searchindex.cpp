#include "manager/searchindex.h"

#include <QReadWriteLock>
#include <QVector>

namespace {

enum SearchRank { NameRank, DescriptionRank, KeywordRank };

/// A text that is prepared for many comparisons in which letter case does not count.
class FoldedText
{
public:
    explicit FoldedText(const QString &source = {}) : text(source.toCaseFolded())
    {
        for (int i = 1; i < text.size(); ++i) {
            const uint pair = 31U * text.at(i - 1).unicode() + text.at(i).unicode();
            pairs |= quint64(1) << (pair % 61);
        }
    }

    bool contains(const FoldedText &part) const
    {
        return (pairs & part.pairs) == part.pairs && text.contains(part.text);
    }

private:
    QString text;
    /// One bit for each pair of neighbouring characters. A part has no bit that the whole lacks,
    /// which settles most comparisons without a look at the texts.
    quint64 pairs = 0;
};

struct IndexedText
{
    QString key;
    SearchRank rank;
    FoldedText text;
};

/// In the order of the keys, and within a key of the ranks.
using IndexedTexts = QVector<IndexedText>;

struct SearchIndex
{
    /// Held only to take or leave a shared copy, so that no search holds up the GUI thread.
    QReadWriteLock lock;
    QMap<int, IndexedTexts> bySceneType;
};

SearchIndex &searchIndex()
{
    static SearchIndex index;
    return index;
}

IndexedTexts indexedTexts(int sceneType)
{
    const QReadLocker locker(&searchIndex().lock);
    return searchIndex().bySceneType.value(sceneType);
}

} // namespace

void replaceSearchIndex(int sceneType, const SearchItems &items)
{
    IndexedTexts texts;
    for (auto item = items.begin(); item != items.end(); ++item) {
        // Copied, so that the keys lie together in memory and not each beside its app.
        const QString key(item.key().constData(), item.key().size());
        const auto add = [&](SearchRank rank, const QString &text) {
            if (!text.isEmpty())
                texts.append({key, rank, FoldedText(text)});
        };
        add(NameRank, item->name);
        add(DescriptionRank, item->description);
        for (const QString &keyword : item->keywords)
            add(KeywordRank, keyword);
    }

    const QWriteLocker locker(&searchIndex().lock);
    searchIndex().bySceneType[sceneType].swap(texts);
}

QVariantMap findInSearchIndex(int sceneType, const QString &keyword)
{
    if (keyword.isEmpty())
        return {};

    const FoldedText wanted(keyword);
    const IndexedTexts texts = indexedTexts(sceneType);
    QVariantMap hits;
    for (const auto &[key, rank, text] : texts) {
        const bool matches = text.contains(wanted) || wanted.contains(text);
        if (matches && (hits.isEmpty() || hits.lastKey() != key))
            hits.insert(hits.cend(), key, int(rank));
    }
    return hits;
}
