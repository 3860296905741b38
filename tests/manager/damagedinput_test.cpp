#include "runner/launchfixture.h"

#include <QDirIterator>
#include <QTimer>

#include <random>

namespace {

/// Damages JSON files, in the same way on every run.
class Vandal
{
public:
    explicit Vandal(unsigned seed) : random(seed) {}

    QByteArray damage(const QByteArray &text)
    {
        if (below(3) != 0)
            return text;
        if (below(8) == 0)
            return text.left(below(text.size()));

        QVariant value = QJsonDocument::fromJson(text).toVariant();
        for (int blows = 1 + below(3); blows > 0; --blows) {
            int target = below(countValues(value));
            strike(value, target);
        }
        return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
    }

private:
    int below(int limit) { return int(random() % unsigned(limit)); }

    static int countValues(const QVariant &value)
    {
        int count = 1;
        for (const QVariant &inner : value.toList() + value.toMap().values())
            count += countValues(inner);
        return count;
    }

    /// Replaces the value that is `target` steps into the tree. An invalid one leaves its object.
    void strike(QVariant &value, int &target)
    {
        if (target-- == 0) {
            value = replacementFor(value);
        } else if (value.type() == QVariant::List) {
            QVariantList list = value.toList();
            for (QVariant &element : list)
                strike(element, target);
            value = list;
        } else if (value.type() == QVariant::Map) {
            QVariantMap map = value.toMap();
            for (const QString &key : map.keys()) {
                strike(map[key], target);
                if (!map[key].isValid())
                    map.remove(key);
            }
            value = map;
        }
    }

    QVariant replacementFor(QVariant value)
    {
        constexpr int kDeep = 300;
        static const QVariantList oddities =
            jsonArray("[null, true, '', '@', '%1%2', '../..', '<b>&|.', [], [[], null], {}, "
                      "{'': {}}, 0, -1, 0.5, 4294967297, -9223372036854775808, 1e19, -1e308]")
                .toVariantList();

        switch (below(6)) {
        case 0:
            return {};
        case 1:
            return value.toString().left(value.toString().size() / 2);
        case 2:
            for (int depth = 0; depth < kDeep; ++depth)
                value = below(2) ? QVariant(QVariantList{value}) : QVariantMap{{"in", value}};
            return value;
        default:
            return oddities[below(oddities.size())];
        }
    }

    std::mt19937 random;
};

/// The catalogue of the full local mode, laid out for the simple one, with a page and a category.
Files inSimpleLayout(const Files &full)
{
    Files files{
        {"pageinfoconfig/center.json", R"({'topics': [
            {'id': 1, 'name': 'Plain', 'icon': 'qrc:/1.png', 'apps': [{'app_id': 'notes'}]},
            {'id': 2, 'type': 2, 'apps': [{'topic_id': 1, 'name': 'More'}, {'topic_id': 3}]},
            {'id': 3, 'type': 2, 'apps': []}]})"},
        {"appcommonconfig/1.json", "{'info': {'name': 'Office', 'categorys': 'office:1'}}"},
        {"applistconfig/office.json", "{'app_order': ['calendar', 'notes']}"},
    };
    QJsonArray apps;
    for (const QString &path : full.keys().filter("appcfg.json")) {
        const QString appId = path.section('/', 1, 1);
        apps << QJsonObject{{"id", appId}};
        files["appinfoconfig/" + appId + ".json"] = full[path];
    }
    files["appidlistconfig/buildconfig.json"] = QJsonObject{{"apps", apps}};
    return files;
}

/// The parameter is the mode. Both local ones run on the local example.
class DamagedInput : public LaunchFixture, public testing::WithParamInterface<std::string>
{
protected:
    DamagedInput()
    {
        lumora::setup::signIn({"u1", 1, {}});
        vantor::setup::setSupport("OrvaneShowUpdateTips");
        QObject::connect(&impatientUser, &QTimer::timeout, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        impatientUser.start(1);
    }

    bool isOnline() const { return GetParam() == "online"; }
    bool isSimple() const { return GetParam() == "simple"; }

    Files damagedFilesOf(const QString &folder, Vandal &vandal) const
    {
        const QDir dir(
            QString(SOURCE_DIR "/examples/%1/%2").arg(isOnline() ? "online" : "local", folder));
        Files files;
        for (QDirIterator it(dir.path(), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            files[dir.relativeFilePath(path)] = readFile(path);
        }
        if (isSimple() && folder == "catalogue")
            files = inSimpleLayout(files);
        for (Content &content : files)
            content = vandal.damage(content);
        return files;
    }

    /// The store's plugins count as installed, so that no round waits for a fetch.
    void presentDamagedExample(unsigned seed)
    {
        Vandal vandal(seed);
        installCatalogue(damagedFilesOf("catalogue", vandal));
        for (const auto &[from, to] :
             {std::pair("remote", "remote/"), {"addons", "addons/"}, {"store", "addons/"}}) {
            for (const auto &[path, content] : damagedFilesOf(from, vandal).toStdMap())
                writeFile(profile(to + path), content);
        }

        lumora::setup::setRemoteDir(profile("remote"));
        vantor::setup::setSwitch("Orvane", "onlineConfig", isOnline());
        vantor::setup::setSwitch("Orvane", "loadAppCfgSimpleMode", isSimple());
        vantor::setup::setSupport("FeatureNewPluginconfig", seed % 2);
        vantor::setup::setVersion(seed % 5 ? "1.0.0" : "2.0.0");
    }

    void load()
    {
        manager = std::make_unique<OrvaneImpl>(nullptr);
        const QSignalSpy loaded(manager.get(), &OrvaneImpl::loadFinished);
        manager->init();
        ASSERT_TRUE(waitUntil([this] { return isSchedulerIdle(); }));

        if (isOnline()) {
            for (const auto type : {AppMgr::QueryPageInfo, AppMgr::QueryCommonInfo})
                update(type,
                       QVariant::fromValue(AppMgr::EnvScenes("ruv", {"center", "rbTabScene"})));
            update(AppMgr::QueryAppInfoList, QStringList{"notes", "calendar"});
        }
        // In the full local mode, a catalogue without any app never counts as loaded.
        if (isOnline() || isSimple()) {
            EXPECT_THAT(loaded, SizeIs(1));
        }
    }

    void listAndSearch()
    {
        for (KAppObj *app : manager->getAppListByScene("scrivel")) {
            app->getAppInfo({});
            manager->getAppCenterEntry(app->id(), {});
            manager->getAppCallChain(app);
        }
        const QSignalSpy answers(manager.get(), &OrvaneImpl::appSearchFinished);
        manager->search("e", "scrivel", AppMgr::appCenter);
        ASSERT_TRUE(waitUntil([&] { return answers.size() == 1; }));
    }

    /// A launch that left its task behind would make the second request a duplicate.
    void launchEverythingTwice()
    {
        QFile::remove(home("events.jsonl"));
        const QStringList appIds = idsOf(manager->getAppListByScene({}))
                                   + manager->getRemoteAppIds().values() + QStringList{"postcards"};
        for (const QString &appId : appIds + appIds) {
            launch(appId);
            ASSERT_TRUE(waitUntil([] {
                drainEvents();
                return !lumora::setup::isAnyPluginLoading();
            }));
        }
        EXPECT_THAT(eventField("vas_appcenter_platform_click", "isloading").filter("true"),
                    IsEmpty());
        QApplication::closeAllWindows();
    }

    QTimer impatientUser;
};

INSTANTIATE_TEST_SUITE_P(Example, DamagedInput, testing::Values("local", "simple", "online"),
                         [](const auto &info) { return info.param; });

TEST_P(DamagedInput, NothingCrashesOrHangs)
{
    constexpr unsigned kRounds = 60;
    for (unsigned seed = 1; seed <= kRounds && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        presentDamagedExample(seed);
        load();
        listAndSearch();
        launchEverythingTwice();
        destroyManager();
    }
    // The damage must leave enough standing for launches to get through.
    EXPECT_THAT(entered(), SizeIs(testing::Gt(kRounds)));
}

} // namespace
