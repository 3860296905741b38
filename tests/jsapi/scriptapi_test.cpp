/*
 * Drives the script object appmgr and checks what a script gets from it: values, error messages,
 * events and launches. A Page adds the object and collects the printed lines; its eval turns a
 * value or a thrown error into one short text, which expectAnswers compares case by case. Launches
 * through runApp end in a RecordingRunner that the manager hands out, so a test can inspect the
 * request and no app starts. Withheld services show how the object copes without them, and the
 * last tests call KJObjAppMgr directly, with no page between.
 */
#include "common/text.h"
#include "jsapi/kjobjappmgr.h"
#include "support/fixture.h"

#include <lumora/kapprunner.h>
#include <lumora/kjspage.h>

namespace {

/// A page with the script object as `appmgr`.
struct Page
{
    Page() { EXPECT_EQ(page.addObject("appmgr", createJsApiObject), S_OK); }

    // A script that ends in an uncaught error fails the test here, so expected errors have to be
    // caught in the script or read through eval.
    void run(const QString &source) { EXPECT_EQ(page.run(source), std::nullopt); }

    /// The JSON of an expression's value, with single quotes, or "!" and the text of its error.
    QString eval(const QString &expression)
    {
        // The last printed line is the answer, and lines that listeners printed during the call
        // stay in the list. A caught error prints as a JSON string such as "!appObj is null"; with
        // its quotes changed and then cut off at both ends it becomes !appObj is null. An error
        // without a text gives a bare "!".
        run("try { print(" + expression + ") } catch (e) { print('!' + e.message) }");
        const QString json = printed.takeLast().replace('"', '\'');
        return json.startsWith("'!") ? json.mid(1).chopped(1) : json;
    }

    // Empties the list as well, so each call returns only what was printed since the one before.
    QStringList takePrinted() { return std::exchange(printed, {}); }

    // Declared before the page, so it exists before the callback that fills it and outlives the
    // page. The callback holds this, so a Page must stay where it was built.
    QStringList printed;
    KJSPage page{[this](const QString &line) { printed << line; }};
};

// Keeps each request and starts nothing. It also checks that a launch from a script comes without
// a receiver and in Normal mode. Its runApp returns false, which the script does not see as an
// error. The shared context stays readable after the call has returned.
struct RecordingRunner : KAppRunner
{
    struct Request
    {
        QString appId;
        QSharedPointer<KAppContext> context;
    };

    bool checkAppEnvironment(KAppObj *, QSharedPointer<KAppContext>) override { return true; }
    bool runAppWindowTip() override { return false; }
    bool runApp(const QString &appId, QSharedPointer<KAppContext> context,
                QPointer<QObject> receiver, AppLaunchMode mode) override
    {
        EXPECT_EQ(receiver, nullptr);
        EXPECT_EQ(mode, Normal);
        requests << Request{appId, context};
        return false;
    }

    QList<Request> requests;
};

// Hands out the given runner in place of the manager's own and does not own it, so the runner must
// live as long as it may be asked for. A null runner is allowed and leads to the "appRunner is
// null" error.
struct ManagerWithRunner : OrvaneImpl
{
    explicit ManagerWithRunner(KAppRunner *runner) : OrvaneImpl(nullptr), runner(runner) {}
    KAppRunner *getAppRunner() override { return runner; }

    KAppRunner *const runner;
};

class ScriptApi : public Fixture
{
protected:
    void startWithNotes()
    {
        goOnline();
        // The name holds a character of two UTF-16 units, and the size 5000000000 is above the
        // 32-bit limit of 4294967295, so a loss on the way to the script would show in the
        // answers.
        publishApps({appV2("notes", "{'appName': '笔记 𝄞', 'searchKeywords': ['memo', 'pad']}",
                           "{'appClassify': {'size': 5000000000}}")});
        // Assigning alone would build the new manager while the old one still lives. The reset
        // makes sure that there is never more than one.
        manager.reset();
        manager = std::make_unique<ManagerWithRunner>(&runner);
        startManager();
    }

    RecordingRunner runner;
};

constexpr char kListenForUpdates[] =
    "appmgr.addEventListener('event.appmgr.updateappconfig.finished', (...all) => print(all))";
// The listener gets a single argument that is JSON text and not an object, hence the escaped
// quotes inside the printed array.
constexpr char kUpdateEvent[] = R"(["{\"callstatus\":\"ok\"}"])";

using Cases = std::initializer_list<std::pair<QString, QString>>;

// The cases run in order on the same page, so one may rely on what an earlier one has changed.
void expectAnswers(Page &page, Cases cases)
{
    for (const auto &[call, answer] : cases)
        EXPECT_EQ(page.eval("appmgr." + call), answer) << call.toStdString();
}

TEST_F(ScriptApi, ReadsPropertiesAndChecksApps)
{
    startWithNotes();
    Page page;
    // An unknown property of a known app gives a null result, while an unknown app throws. The id
    // with a NUL in it must not pass for "notes", as it would if the text were cut at the NUL.
    expectAnswers(
        page, {
                  {"getAppProp('notes', 'name')", "{'code':true,'errormsg':'','result':'笔记 𝄞'}"},
                  {"getAppProp('notes', 'colour')", "{'code':true,'errormsg':'','result':null}"},
                  {"getAppProp('notes', 'searchKeywords').result", "['memo','pad']"},
                  {"getAppProp('notes', 'appClassify').result", "{'size':5000000000}"},
                  {"checkAppIsValid('notes', 'more')", "{'code':-1,'errormsg':'','result':true}"},
                  {"checkAppIsValid('notes\\0x').result", "false"},
                  {"checkAppIsValid(12).result", "false"},
                  {"getAppProp('nothing', 'name')", "!appObj is null"},
              });
}

TEST_F(ScriptApi, WrongArgumentsAreNamedBeforeTheMissingManager)
{
    Page page;
    // No manager has been started, so the message shows which check comes first: the number of
    // arguments, then appId, then name, then the manager. Two empty texts thus complain of appId.
    // A validity check without a manager answers false and does not throw.
    expectAnswers(page, {
                            {"getAppProp('notes')", "!invalid options"},
                            {"getAppProp('notes', 'name', 3)", "!invalid options"},
                            {"getAppProp('', '')", "!empty appId"},
                            {"getAppProp({}, 'name')", "!empty appId"},
                            {"getAppProp('notes', null)", "!empty name"},
                            {"getAppProp('notes', 'name')", "!appMgr is null"},
                            {"checkAppIsValid()", "!invalid options"},
                            {"checkAppIsValid(undefined)", "!empty appId"},
                            {"checkAppIsValid('notes').result", "false"},
                            {"runApp()", "!empty json"},
                            {"runApp(5)", "!empty json"},
                            {"runApp({})", "!appRunner is null"},
                            {"runAppEx()", "!empty json"},
                            {"runAppEx('{}')", "!empty json"},
                            {"runAppEx({})", "!appRunner is null"},
                            {"updateAppConfig()", "!appMgr is null"},
                            {"addEventListener('e')", "!invalid options"},
                            {"addEventListener('e', 5)", "!invalid options"},
                            {"removeEventListener()", "!invalid options"},
                            {"dispatchEvent()", "!invalid options"},
                        });

    // A manager that has no runner must give the same error as no manager at all.
    manager = std::make_unique<ManagerWithRunner>(nullptr);
    expectAnswers(page,
                  {{"runApp({})", "!appRunner is null"}, {"runAppEx({})", "!appRunner is null"}});
}

TEST_F(ScriptApi, RunAppHandsItsOptionsToTheRunner)
{
    startWithNotes();
    Page page;
    // The entrance may come as text, so '3' is read as 3. The number 4294967299 is 2^32 + 3 and
    // would turn into 3 if it were cut to 32 bits; the loop below expects 0 for it.
    page.run("appmgr.runApp({appId: 'notes', src: 'page', entrance: '3',"
             "               arguments: {page: 2, view: {tabs: ['a', true]}}});"
             "appmgr.runApp({appId: 'x'});"
             "appmgr.runApp({appId: 'x', src: {}, entrance: 4294967299, arguments: 'a=1'});");

    ASSERT_THAT(runner.requests, SizeIs(3));
    // Takes the full request out of the list, so that the loop below sees only the two for 'x'.
    const auto [appId, context] = runner.requests.takeFirst();
    EXPECT_EQ(appId, "notes");
    EXPECT_EQ(context->source, "page");
    EXPECT_EQ(context->entrance, 3);
    EXPECT_EQ(QJsonObject::fromVariantMap(context->switches),
              json("{'page': 2, 'view': {'tabs': ['a', true]}}"));

    // Options that are missing and options of the wrong type must end in the same defaults: an
    // empty source, entrance 0 and no switches.
    for (const auto &bare : qAsConst(runner.requests)) {
        EXPECT_EQ(bare.appId, "x");
        EXPECT_EQ(bare.context->source, "");
        EXPECT_EQ(bare.context->entrance, 0);
        EXPECT_THAT(bare.context->switches, IsEmpty());
    }
}

TEST_F(ScriptApi, RunAppExKeepsEachValueOneArgument)
{
    startWithNotes();
    Page page;
    // Quotes, spaces, %1 marks, $(id) and the final backslash would split or change an argument if
    // the command line were put together as one text and taken apart again. The script turns the
    // doubled backslash into one, as the record shows. An src that was not given still yields an
    // empty "/src=".
    page.run(R"js(appmgr.runAppEx({appId: 'x %1 %2', arguments: '" /src=\'é\' $(id);\\'}))js");
    // The launcher is a process of its own, so its record turns up some time after the call.
    ASSERT_TRUE(waitUntil([this] { return !records("processes.jsonl").isEmpty(); }));
    EXPECT_THAT(records("processes.jsonl"),
                ElementsAre(QJsonArray{"/ruvcloudlaunch", "/run_app", "/app_id=x %1 %2",
                                       R"(/app_params=" /src='é' $(id);\)", "/src="}));
    EXPECT_THAT(runner.requests, IsEmpty());

    // The system refuses so long a command line.
    EXPECT_EQ(page.eval("appmgr.runAppEx({src: 'x'.repeat(1 << 22)})"), "!");
    // A process argument ends at its first NUL, so the rest would be lost without notice. Each of
    // the three options is refused instead, with an error that has no text.
    for (const QString key : {"appId", "arguments", "src"})
        EXPECT_EQ(page.eval("appmgr.runAppEx({" + key + ": 'notes\\0x'})"), "!") << qPrintable(key);
}

TEST_F(ScriptApi, AnyValueInAnyPositionGivesAResultOrAStatedError)
{
    startWithNotes();
    // Also shows that calls work without the interceptor, which is withheld before the page adds
    // the object.
    lumora::setup::withhold(Service::ScriptInterceptor);
    Page page;
    // The values are built to trip a plain conversion: cyclic contains itself twice, deep is
    // nested 5000 times, wide has 40 levels of shared pairs and so 2^40 paths, and sparse has a
    // length of 4000000001 with one element. The getter and the proxy throw while they are read.
    // The echo listener dispatches its own event, which would recurse without end if nothing
    // stopped it.
    page.run(R"js(
        const cyclic = {}; cyclic.left = cyclic.right = cyclic;
        let deep = {}, wide = {};
        for (let i = 0; i < 5000; ++i) deep = {deep};
        for (let i = 0; i < 40; ++i) wide = {left: wide, right: wide};
        const sparse = []; sparse[4e9] = 1;
        const raise = () => { throw new Error('trap'); };
        const odd = [undefined, null, true, -0, NaN, 1e300, '', 'notes', '\ud800', Symbol(), [[]],
                     print, new Date, cyclic, deep, sparse, {get appId() { raise(); }},
                     new Proxy({}, {ownKeys: raise, get: raise})];

        const errors = new Set;
        const attempt = (method, ...values) => {
            try { appmgr[method](...values); } catch (error) { errors.add(error.message); }
        };
        // A launcher for each case would only slow this down.
        for (const method of Object.keys(appmgr).filter(name => name !== 'runAppEx')) {
            for (const value of odd) {
                attempt(method, value);
                attempt(method, value, 'name');
                attempt(method, 'notes', value);
                attempt(method, 'notes', false, value);
                attempt(method, {appId: value, src: value, entrance: value, arguments: value});
            }
        }
        attempt('runApp', wide);
        appmgr.addEventListener('echo', () => appmgr.dispatchEvent('echo'));
        attempt('dispatchEvent', 'echo');
        print(Array.from(errors).sort());
    )js");
    // Only the object's own messages may come out, so "trap" from the throwing getters is not
    // among them. Listeners added with print may have printed earlier, hence the last line.
    EXPECT_EQ(page.printed.last(),
              R"(["appObj is null","empty appId","empty json","empty name","invalid options"])");
}

TEST_F(ScriptApi, CallsThatWouldExhaustAStackGiveAnError)
{
    startWithNotes();
    Page page;
    // The getters look up options when they run, by which time it is the outermost object. Reading
    // the innermost one thus starts a new call with the whole structure, and two getters double
    // the calls at each level. A depth of 60 wraps the innermost object 59 times, a depth of 1 not
    // at all.
    page.run(R"js(
        var calling = (depth, getter) => {
            let options = {get left() { getter(options); }, get right() { getter(options); }};
            while (--depth > 0)
                options = {appId: 'notes', arguments: options};
            return options;
        };
        appmgr.addEventListener('count', (...all) => print(all.length));
    )js");
    // The first two cases call runApp from within its own reading of the options and end in an
    // error. The third has the same depth, but its getters make a harmless call, so it goes
    // through.
    expectAnswers(page,
                  {
                      {"runApp(calling(60, appmgr.runApp))", "!empty json"},
                      {"runApp(calling(1, appmgr.runApp))", "!empty json"},
                      {"runApp(calling(60, () => appmgr.checkAppIsValid('x')))", "null"},
                      {"dispatchEvent(...Array(400000).fill('count'))", "!too many arguments"},
                      {"dispatchEvent(...Array(10000).fill('count'))", "null"},
                  });
    // Only the third case reaches the runner. Of the 10000 arguments the first is the event's name
    // and the second the flag, so the listener gets 9998.
    EXPECT_THAT(runner.requests, SizeIs(1));
    EXPECT_THAT(page.printed, ElementsAre("9998"));
}

TEST_F(ScriptApi, AnEventReachesOtherPagesOnlyWhenItsFlagIsFalse)
{
    Page sender;
    Page other;
    for (Page *page : {&sender, &other})
        page->run("appmgr.addEventListener('e', (...all) => print(all))");

    // Each case gives the arguments, what the listeners print and whether the other page hears it.
    // False, 0 and the text 'False' let the event out; a missing flag, null and an unreadable text
    // keep it inside. The flag is not passed on, so "'e', 'maybe', 1" arrives as [1].
    const std::tuple<QString, QString, bool> cases[] = {
        {"'e'", "[]", false},
        {"'e', true, 'a'", R"(["a"])", false},
        {"'e', false, 1, {a: [2]}", R"([1,{"a":[2]}])", true},
        {"'e', 0", "[]", true},
        {"'e', 'False'", "[]", true},
        {"'e', 'maybe', 1", "[1]", false},
        {"'e', null", "[]", false},
    };
    for (const auto &[arguments, received, reachesOthers] : cases) {
        SCOPED_TRACE(qPrintable(arguments));
        sender.run("appmgr.dispatchEvent(" + arguments + ')');
        EXPECT_THAT(sender.takePrinted(), ElementsAre(received));
        EXPECT_EQ(other.takePrinted(), reachesOthers ? QStringList{received} : QStringList());
    }
}

TEST_F(ScriptApi, ListenersGoOneByOneAllAtOnceOrWithTheirPage)
{
    Page page;
    auto other = std::make_unique<Page>();
    other->run("appmgr.addEventListener('e', print)");
    // The first listener removes the second in the middle of the dispatch and then throws. The
    // second must be skipped, the third must still run, and the error goes to the log and not to
    // the script that dispatched the event.
    page.run("var first = () => { appmgr.removeEventListener('e', second); throw Error('oops') };"
             "var second = () => print(2);"
             "[first, second, () => print(3)].forEach(f => appmgr.addEventListener('e', f));"
             "appmgr.dispatchEvent('e')");
    EXPECT_THAT(page.takePrinted(), ElementsAre("3"));
    EXPECT_THAT(logged("oops"), SizeIs(1));

    // The three are first and the third of this page and the one of the other page. A removal
    // without a callback takes away all of this page's listeners for the event and leaves the
    // other page's.
    expectAnswers(page, {
                            {"getAllEventInfo()", "[{'eventName':'e','listeners':3}]"},
                            {"removeEventListener('e')", "null"},
                            {"getAllEventInfo()", "[{'eventName':'e','listeners':1}]"},
                        });
    // Destroying a page must take its listeners along, or the hub would keep one that belongs to
    // no page.
    other.reset();
    EXPECT_EQ(page.eval("appmgr.getAllEventInfo()"), "[]");
}

TEST_F(ScriptApi, EachUpdateFiresOneEventThroughSeveralManagers)
{
    // Both pages come before any manager.
    Page page;
    Page other;
    other.run(kListenForUpdates);

    // The pages stay while the manager is replaced, so the second round shows that they work with
    // the new one and that an update is still told only once.
    for (int life = 0; life < 2; ++life) {
        startWithNotes();
        EXPECT_THAT(other.takePrinted(), testing::Contains(kUpdateEvent)) << "from the start-up";
        update(AppMgr::QueryAppInfoList);
        EXPECT_THAT(other.takePrinted(), ElementsAre(kUpdateEvent));

        // Created after the update above, so it counts only the two that the script asks for.
        const QSignalSpy finished(manager.get(), &OrvaneImpl::updateAppConfigFinished);
        page.run("appmgr.updateAppConfig(); appmgr.updateAppConfig()");
        ASSERT_TRUE(waitUntil([&] { return finished.size() == 2; }));
        EXPECT_EQ(finished[0][1].value<AppMgr::TaskType>(), AppMgr::QueryAppInfoList);
        EXPECT_THAT(other.takePrinted(), ElementsAre(kUpdateEvent, kUpdateEvent));
        // Shuts the manager down before the next round destroys and replaces it.
        manager->unInit();
    }
}

TEST_F(ScriptApi, WithoutAHubTheEventMethodsFailAndUpdatesAreToldToNobody)
{
    // Withheld before both the manager and the page are made, so neither gets a hub. The script
    // sees errors without a text, and the update at the end has to get by with nobody to tell.
    lumora::setup::withhold(Service::ScriptEventHub);
    startWithNotes();
    Page page;
    expectAnswers(page, {{"addEventListener('e', print)", "!"},
                         {"removeEventListener('e')", "!"},
                         {"dispatchEvent('e')", "!"},
                         {"getAllEventInfo()", "!"}});
    update(AppMgr::QueryAppInfoList);
}

TEST_F(ScriptApi, TheInterceptorFiltersTheTableAndSeesEachCall)
{
    // The method is hidden before the page adds the object, so the script finds no such member,
    // not one that fails when called.
    lumora::setup::hideScriptMethod("runApp");
    Page page;
    EXPECT_EQ(page.eval("[typeof appmgr.runApp, appmgr.getAllEventInfo()]"), "['undefined',[]]");
    // Looking at the type of a member is not a call, so only getAllEventInfo is logged.
    EXPECT_THAT(logged("call: "), ElementsAre(testing::Truly([](const QString &line) {
                    return line.endsWith("getAllEventInfo");
                })));
}

TEST_F(ScriptApi, PublishesItsNineMethodsOnce)
{
    KJObjAppMgr object;
    KJSMethodTable table;
    // The second request fills the same table again and must not add the methods twice.
    for (int request = 0; request < 2; ++request)
        ASSERT_EQ(object.getMethodTable({}, table), S_OK);

    // Each method becomes one line: result type and name, then a bar with type, presence and name
    // for each parameter. The comparison is in the table's order, so a method that is added, moved
    // or changed has to be entered below too.
    QStringList signatures;
    for (const auto &[id, method] : table) {
        QString signature = fill("%1 %2", method.resultType, method.name);
        for (const KJSParameter &parameter : method.parameters) {
            signature += fill(" | %1 %2 %3", parameter.type, parameter.presence,
                              QString::fromWCharArray(parameter.name));
        }
        signatures << signature;
    }
    EXPECT_THAT(signatures,
                ElementsAre("13 getAppProp | 8 0 appId | 8 0 name",
                            "13 checkAppIsValid | 8 0 appId",
                            "13 runApp | 32772 0 {appId, src, entrance, arguments}",
                            "13 runAppEx | 32772 0 {appId, src, arguments}", "13 updateAppConfig",
                            "0 addEventListener | 8 0 eventName | 12 0 callback",
                            "0 removeEventListener | 8 0 eventName | 12 1 callback",
                            "0 dispatchEvent | 8 0 eventName | 11 1 isInsidePlugin | 12 2 ",
                            "27 getAllEventInfo"));
}

TEST_F(ScriptApi, AnswersForItsOwnInterfacesOnly)
{
    KJObjAppMgr object;
    void *found = nullptr;
    // A successful query adds a reference, and Release returns the count that is left. The object
    // lives on the stack, so the count must come back to 1 and not fall to 0.
    for (const IID &iid : {IID_IUnknown, IID_IJSExtentionObject}) {
        ASSERT_EQ(object.QueryInterface(iid, &found), S_OK);
        EXPECT_EQ(static_cast<IUnknown *>(found)->Release(), 1U);
    }
    // The pointer still holds the address from the loop, so the last check shows that a refused
    // query clears it.
    EXPECT_EQ(object.QueryInterface(IID_IJSONValue, &found), E_NOINTERFACE);
    EXPECT_EQ(found, nullptr);
}

TEST_F(ScriptApi, FailsWithoutARecordOrACore)
{
    KJObjAppMgr object;
    KJSMethodTable table;
    KJSVariant value;
    KJSVariant error;
    // Sends one id through the call, the read and the write, and returns the three statuses in
    // that order.
    const auto statusesOf = [&](qint32 id) {
        return std::array{object.callMethod({}, id, {}, value, nullptr, error),
                          object.getProperty({}, id, nullptr, value, error),
                          object.putProperty({}, id, value, error)};
    };
    object.getMethodTable({}, table);
    // Id 0 has a record, so its call without arguments fails as a method, with a status of its
    // own. Id 9 has no record, and all three give the plain failure.
    EXPECT_THAT(statusesOf(0), ElementsAre(kMethodFailed, E_FAIL, E_FAIL));
    EXPECT_THAT(statusesOf(9), testing::Each(E_FAIL));

    // The core goes away after the object has been in use. The call for id 0 now gives E_FAIL too,
    // so what was fetched before does not keep the object working.
    lumora::setup::withhold(Service::ScriptCore);
    EXPECT_THAT(statusesOf(0), testing::Each(E_FAIL));
    EXPECT_EQ(object.getMethodTable({}, table), E_FAIL);
    EXPECT_EQ(object.getClassId(), E_FAIL);
    EXPECT_EQ(object.getEventHub(), nullptr);
    EXPECT_EQ(createJsApiObject(nullptr, nullptr), E_FAIL);
}

} // namespace
