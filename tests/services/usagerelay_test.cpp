#include "services/kinfocolrelaytask.h"
#include "services/kinfocolrelaytaskmgr.h"
#include "services/kinfocolrelaytaskmgrv2.h"
#include "support/fixture.h"

#include <vantor/settings.h>

#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using testing::UnorderedElementsAre;

namespace {

const QString kLongAgo = "2024-01-01 10:00:00";
const QString kSummary = "vas_systemmenu_reginfoc";

QString stamp(const QDateTime &time)
{
    return time.toString("yyyy-MM-dd hh:mm:ss");
}

class UsageRelay : public Fixture
{
public:
    /// Each event but the summaries, which come by chance, as "name field=value ...".
    QStringList relayed() const
    {
        QStringList lines;
        for (const QJsonValue &event : records("events.jsonl")) {
            QString line = event["name"].toString();
            if (line == kSummary)
                continue;
            for (const auto &[key, value] : event["fields"].toVariant().toMap().toStdMap())
                line += ' ' + key + '=' + value.toString();
            lines << line.replace(kLongAgo, "long ago");
        }
        return lines;
    }

    /// Also gives up the privileges with which root would write all the same.
    static void setWritable(const QString &path, bool writable)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
        ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
        ASSERT_TRUE(
            QFile::setPermissions(path, writable ? readOnly | QFile::WriteOwner : readOnly));
    }
};

class ShellExtRelay : public UsageRelay
{
public:
    ShellExtRelay() { store.beginGroup("6.0/ashgrove"); }

    void record(const QString &time, const QString &name, const QString &values)
    {
        for (const auto &[key, value] : json(values).toVariantMap().toStdMap())
            store.setValue(QStringList{"infoc", time, name, key}.join('/'), value);
    }

    QStringList timeGroups()
    {
        vantor::KBaseSettings settings(QSettings::UserScope);
        settings.beginGroup("6.0/ashgrove/infoc");
        return settings.childGroups();
    }

    /// Starts a relay, and gives its task once the first pass is over.
    KInfoColRelayTask *startRelay()
    {
        relay = std::make_unique<KInfoColRelayTaskMgr>(nullptr);
        relay->startProcessing();
        pool->waitForDone();
        return relay->findChild<KInfoColRelayTask *>();
    }

    vantor::KBaseSettings store{QSettings::UserScope};
    QThreadPool *const pool = QThreadPool::globalInstance();
    std::unique_ptr<KInfoColRelayTaskMgr> relay;
};

TEST_F(ShellExtRelay, NamesItsEventsAndDropsRecordsWithoutFields)
{
    record(kLongAgo, "1", "{'event': 'Open', 'x': '1', 'empty': '', 'time': 'mine'}");
    record(kLongAgo, "2", "{'event': 'NoFields', 'empty': ''}");
    record(kLongAgo, "3", "{'event': 'VAS_test', 'x': '3'}");
    record(kLongAgo, "4", "{'event': 'vas_', 'x': '4'}");
    record(kLongAgo, "5", "{'x': '5'}");
    startRelay();

    EXPECT_THAT(relayed(),
                ElementsAre("vas_systemmenu_Open time=long ago x=1", "VAS_test time=long ago x=3",
                            "vas_systemmenu_vas_ time=long ago x=4",
                            "vas_systemmenu_unknown time=long ago x=5"));
    EXPECT_THAT(timeGroups(), IsEmpty());
}

TEST_F(ShellExtRelay, RemovesGroupsThatAreNoTimeAndLeavesYoungOnes)
{
    const QString tomorrow = stamp(QDateTime::currentDateTime().addDays(1));
    for (const QString &time : {QString("2024-13-45 00:00:00"), kLongAgo, tomorrow})
        record(time, "1", "{'event': 'Open', 'x': '1'}");
    startRelay();
    EXPECT_THAT(relayed(), ElementsAre("vas_systemmenu_Open time=long ago x=1"));
    EXPECT_THAT(timeGroups(), ElementsAre(tomorrow));

    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    record(stamp(now), "1", "{'event': 'Open', 'x': '2'}");
    ASSERT_TRUE(waitUntil([this] { return startRelay() && relayed().size() == 2; }));
    EXPECT_GE(now.secsTo(QDateTime::currentDateTime()), 2);
}

TEST_F(ShellExtRelay, GroupWithoutANameDoesNotTakeItsNeighboursWithIt)
{
    writeFile(store.fileName(), "[6.0]\n"
                                "ashgrove/infoc//1/x=1\n"
                                "ashgrove/infoc/2024-01-01 10:00:00/1/x=2\n");
    startRelay();
    EXPECT_THAT(relayed(), ElementsAre("vas_systemmenu_unknown time=long ago x=2"));
}

TEST_F(ShellExtRelay, SumsUpEachPassWhenAskedAndRepeatsAtItsInterval)
{
    store.setValue("testInfoC", 1);
    record(kLongAgo, "1", "{'x': '1'}");
    record("2024-01-02 10:00:00", "1", "{'x': '2'}");
    fireTimer(startRelay(), 60 * kMinuteMs);
    pool->waitForDone();
    EXPECT_THAT(events(kSummary),
                ElementsAre(json("{'count': '2', 'interval': '60', 'time': '" + kLongAgo + "'}"),
                            json("{'count': '0', 'interval': '60'}")));

    const std::pair<qint64, int> intervals[] = {
        {-5, 3600000}, {90, 90000}, {2147484, INT_MAX}, {4294967297, INT_MAX}};
    for (const auto &[seconds, milliseconds] : intervals) {
        store.setValue("postInfoCIntvSec", seconds);
        EXPECT_EQ(startRelay()->findChild<QTimer *>()->interval(), milliseconds) << seconds;
    }
}

TEST_F(ShellExtRelay, PassesThatOverlapAndOutliveTheRelayPostEachRecordOnce)
{
    constexpr int kRecords = 500;
    constexpr int kPasses = 4;
    KInfoColRelayTask *task = startRelay();
    for (int i = 0; i < kRecords; ++i)
        record(kLongAgo, QString::number(i), "{'x': '1'}");

    QSemaphore gate;
    pool->setMaxThreadCount(kPasses);
    for (int i = 0; i < kPasses; ++i)
        pool->start([&gate] { gate.acquire(); });
    for (int i = 0; i < kPasses; ++i)
        fireTimer(task, 60 * kMinuteMs);
    relay.reset();
    gate.release(kPasses);
    pool->waitForDone();

    EXPECT_EQ(relayed().size(), kRecords);
}

TEST_F(ShellExtRelay, SkipsItsPassesWhileTheStoreIsReadOnly)
{
    store.setValue("testInfoC", 1);
    record(kLongAgo, "1", "{'x': '1'}");
    store.sync();
    setWritable(store.fileName(), false);
    KInfoColRelayTask *task = startRelay();
    EXPECT_THAT(records("events.jsonl"), IsEmpty());
    EXPECT_THAT(logged("not writable"), SizeIs(1));

    setWritable(store.fileName(), true);
    fireTimer(task, 60 * kMinuteMs);
    pool->waitForDone();
    EXPECT_THAT(relayed(), SizeIs(1));
}

TEST_F(ShellExtRelay, CanBeDisabled)
{
    QSettings("Moxell", "Duvize").setValue("6.0/plugins/orvane/DisableInfoCRelay", 1);
    record(kLongAgo, "1", "{'x': '1'}");
    startRelay();
    EXPECT_THAT(timeGroups(), ElementsAre(kLongAgo));
}

class SourceRelay : public UsageRelay
{
public:
    /// Encodes each word of `record`, and leaves its punctuation.
    static QString encoded(const QString &record)
    {
        QString text;
        for (const QString &part : record.split(QRegExp("\\b")))
            text += part.contains(QRegExp("\\w")) ? QString(part.toUtf8().toBase64()) : part;
        return text;
    }

    /// Writes the store as another process does, behind the back of this one's settings objects.
    void writeStore(const QString &source, const QStringList &values)
    {
        QString lines = "[extinfoc]\n";
        for (int i = 0; i < values.size(); ++i)
            lines += QString("%1/%2/r%3=\"%4\"\n")
                         .arg(source, kLongAgo, QString::number(i), encoded(values[i]));
        writeFile(home("settings/plugins.ini"), lines.toUtf8());
    }

    KInfoColRelayTaskMgrV2 relay{nullptr};
};

TEST_F(SourceRelay, DecodesRecordsAndDropsMalformedOnesAlone)
{
    writeStore("shell", {"ev|k:v", "nobar", "|k:v", "!|k:v", "nofields|", "nofields|k,:v,!:v", "",
                         "打开|k:old,,junk,k:新,blank:,time:mine", "noisy!|k!:!v"});
    relay.startProcessing();
    drainEvents();

    EXPECT_THAT(relayed(),
                UnorderedElementsAre("ev k=v time=long ago", "打开 blank= k=新 time=long ago",
                                     "noisy k=v time=long ago"));
    EXPECT_THAT(vantor::KPluginsSettings(QSettings::UserScope).allKeys(), IsEmpty());
}

TEST_F(SourceRelay, PostsOnlyWhatItCanRemove)
{
    const QString file = home("settings/plugins.ini");
    writeStore("shell", {"ev|k:v"});
    setWritable(file, false);
    relay.startProcessing();
    drainEvents();
    EXPECT_THAT(relayed(), IsEmpty());
    EXPECT_THAT(logged("not writable"), SizeIs(1));

    // A file that is writable in a folder that is not.
    setWritable(file, true);
    setWritable(home("settings"), false);
    fireTimer(relay.findChild<KInfoColRelayTaskV2 *>(), 30 * kMinuteMs);
    drainEvents();
    setWritable(home("settings"), true);
    EXPECT_THAT(relayed(), SizeIs(1));
    EXPECT_EQ(readFile(file), "");
}

TEST_F(SourceRelay, FindsWhatOtherProcessesWriteLater)
{
    relay.startProcessing();
    writeStore("late", {"first|k:v"});
    fireTimer(&relay, 60 * kMinuteMs);
    drainEvents();
    EXPECT_THAT(relayed(), ElementsAre("first k=v time=long ago"));

    writeStore("late", {"second|k:v"});
    fireTimer(relay.findChild<KInfoColRelayTaskV2 *>(), 30 * kMinuteMs);
    EXPECT_THAT(relayed(), ElementsAre("first k=v time=long ago", "second k=v time=long ago"));

    drainEvents();
    writeStore("late", {"third|k:v"});
    fireTimer(&relay, 60 * kMinuteMs);
    EXPECT_THAT(relay.findChildren<KInfoColRelayTaskV2 *>(), SizeIs(1));
}

} // namespace
