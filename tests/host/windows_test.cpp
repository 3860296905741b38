/*
 * Checks the windows that launches open, by way of the host's own record: windows.jsonl holds
 * their classes and texts, and a folder holds one numbered picture of each. The helpers read the
 * files afresh on each call, so a test can run the host several times in one home and look at the
 * growing record in between.
 */
#include "host/hostfixture.h"

#include <QImage>

namespace {

using testing::Contains;

class Windows : public HostFixture
{
public:
    QStringList classes() const
    {
        QStringList found;
        for (const QJsonValue &window : records("windows.jsonl"))
            found << window["class"].toString();
        return found;
    }

    QStringList lastTexts() const
    {
        // With no window the index is -1, for which value() gives a null value, so the result is
        // an empty list.
        const QList<QJsonValue> all = records("windows.jsonl");
        return all.value(all.size() - 1)["texts"].toVariant().toStringList();
    }

    bool isPictureDark(int number) const
    {
        const QImage picture(home(QString("windows/%1.png").arg(number)));
        EXPECT_FALSE(picture.isNull()) << number;
        // One pixel near the corner is taken for the background. Lightness runs from 0 to 255, so
        // 128 splits it in the middle.
        return picture.pixelColor(10, 10).lightness() < 128;
    }
};

TEST_F(Windows, AreRecordedInTheirSkinAndNumberedOnAcrossRuns)
{
    useExample("local");
    EXPECT_THAT(runCommands("launch faxsender"), ElementsAre(R"({"accepted":true,"result":1})"));
    changeProfile({{"darkSkin", true}});
    runCommands("launch postcards");

    EXPECT_THAT(classes(), ElementsAre("KLiteContentDlg", "KAppRemovalWidget"));
    EXPECT_THAT(lastTexts(), Contains("Postcards has been retired"));
    EXPECT_FALSE(isPictureDark(1));
    EXPECT_TRUE(isPictureDark(2));
}

TEST_F(Windows, FailedLoadIsRecordedToo)
{
    useExample("local");
    changeProfile({{"failingPlugins", QJsonArray{"mindmap"}}});
    runCommands("launch mindmap");

    // The failed load leaves two records of one class, and the texts checked are those of the
    // second.
    EXPECT_THAT(classes(), ElementsAre("KAppLoadWindow", "KAppLoadWindow"));
    EXPECT_THAT(lastTexts(), Contains("Close"));
}

TEST_F(Windows, SpeakTheUsersLanguageFromEitherTranslationFile)
{
    useExample("online");
    runCommands("launch faxsender");
    EXPECT_THAT(lastTexts(),
                ElementsAre("This app is being retired",
                            "Fax Sender closes on 30 June 2027. See what replaces it.", "Got it"));

    useExample("local");
    changeProfile(json("{'switches': {'Orvane': {'appmgrTranslate': true}}}"));
    // The language comes from the environment, so it has to be set before the next run starts its
    // host.
    qputenv("LC_ALL", "zh_CN.UTF-8");
    runCommands("launch nothing");
    EXPECT_THAT(lastTexts(), Contains("下载新版本"));
}

} // namespace
