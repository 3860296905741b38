#include "host/hostfixture.h"

namespace {

using Translations = HostFixture;

/// Some source texts are only keys, so one that is left untranslated is a fault in English too.
TEST_F(Translations, CoverEveryTextOfTheCode)
{
    const QString lupdate = QFileInfo(RCC_PROGRAM).dir().filePath("lupdate");
    for (const char *folder : {"src", "platform"}) {
        for (const char *file : {"en_US.ts", "zh_CN.ts"}) {
            const QString sources = QDir(SOURCE_DIR).filePath(folder);
            SCOPED_TRACE(qPrintable(sources + ' ' + file));
            writeFile(home(file), readFile(sources + "/translations/" + file));
            ASSERT_EQ(
                QProcess::execute(lupdate, {"-silent", "-I", sources, sources, "-ts", home(file)}),
                0);

            const QStringList lines = QString(readFile(home(file))).split('\n');
            EXPECT_THAT(lines.filter(QRegularExpression("type=\"(unfinished|vanished)\"")),
                        IsEmpty());
        }
    }
}

} // namespace
