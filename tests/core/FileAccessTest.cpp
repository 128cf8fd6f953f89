/*
 * Exercises file storage in a real temporary folder, and the decoding of text from bytes. Refused
 * or failed file operations are expected as std::system_error, incomplete length-prefixed text as
 * ParseError. After a refusal the tests also look at what is on the disk, since nothing there may
 * have changed.
 */
#include <csignal>

#include <sys/resource.h>

#include "core/storage/FileAccessAssistant.h"
#include "core/storage/SerializationHelper.h"
#include "support/Stage.h"
#include "support/TemporaryFolder.h"

namespace velmora {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Optional;

class FileAccess : public testing::Test {
protected:
    TemporaryFolder home;
    // Built from home, so it must be declared after it. The folder itself is not created here, and
    // the listing test relies on that.
    const std::string folder = home.Path() / "maps/";
};

TEST_F(FileAccess, RefusesEveryPlaceThatCouldLeaveItsFolder) {
    home.Write("x", "kept");
    home.Write("maps/a/b", "kept");
    // Files exist at "x" and "a/b", so a refusal there cannot be blamed on a missing file. The s
    // suffix keeps the zero byte, without which the name would be plain "x".
    const std::pair<std::string, std::string> places[] = {{folder, "../x"},  {folder, "a/b"}, {folder, "a\\b"},
                                                          {folder, "x\0y"s}, {folder, ".."},  {folder + "../", "x"}};
    for (const auto& [directory, name] : places) {
        SCOPED_TRACE(directory + name);
        EXPECT_THROW(FileAccessAssistant::Write(directory, name, "lost"), std::system_error);
        EXPECT_THROW(FileAccessAssistant::ReadText(directory, name), std::system_error);
        EXPECT_THROW(FileAccessAssistant::Delete(directory, name), std::system_error);
    }
    EXPECT_THROW(FileAccessAssistant::DeleteAllFilesInDirectory(folder + "../"), std::system_error);
    EXPECT_THAT(home.Files(), ElementsAre("maps/a/b", "x"));
    EXPECT_EQ(home.Read("x"), "kept");
}

TEST_F(FileAccess, AWriteThatTheSystemCutsShortIsRaisedAndLeavesTheOldFile) {
    FileAccessAssistant::Write(folder, "town", "old");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 8 bytes, so it can be raised again afterwards. The second text
    // has 23.
    const rlimit tiny{8, limit.rlim_max};
    // Unless ignored, this signal would end the process instead of letting the write fail.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(FileAccessAssistant::Write(folder, "town", "far longer than allowed"), std::system_error);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_THAT(home.Files(), ElementsAre("maps/town"));
    EXPECT_EQ(home.Read("maps/town"), "old");
}

TEST_F(FileAccess, ListsSortedNamesOneLevelDeepWithoutUnfinishedWrites) {
    EXPECT_FALSE(FileAccessAssistant::GetAllFileNamesInDirectory(folder));
    for (const char* file : {"maps/d", "maps/a", "maps/.7.unfinished", "maps/y/b", "maps/x/deep/c"})
        home.Write(file, "");
    // The recursive flag reaches one folder down: it adds "b" from y, but not "c", which lies two
    // down.
    EXPECT_THAT(FileAccessAssistant::GetAllFileNamesInDirectory(folder), Optional(ElementsAre("a", "d")));
    EXPECT_THAT(FileAccessAssistant::GetAllFileNamesInDirectory(folder, true), Optional(ElementsAre("a", "b", "d")));
    EXPECT_THAT(FileAccessAssistant::GetAllDirectoryNamesInDirectory(folder), Optional(ElementsAre("x", "y")));
}

TEST_F(FileAccess, CopiesOnlyToAFreeName) {
    home.Write("maps/a", "first");
    home.Write("maps/b", "second");
    EXPECT_THROW(FileAccessAssistant::Copy(folder, folder, "a", "b"), std::system_error);
    FileAccessAssistant::Copy(folder, folder, "a", "c");
    // "second" shows that the refused copy left its target alone, and "first" that the other one
    // arrived.
    EXPECT_EQ(home.Read("maps/b") + home.Read("maps/c"), "secondfirst");
}

TEST_F(FileAccess, ReadsTextThatAnotherEditorSavedWithAByteOrderMark) {
    // The same text as UTF-8 and as UTF-16 in both byte orders, where the emoji needs a surrogate
    // pair.
    for (const std::string& bytes :
         {"\xef\xbb\xbfñ😀"s, "\xff\xfe\xf1\0\x3d\xd8\0\xde"s, "\xfe\xff\0\xf1\xd8\x3d\xde\0"s}) {
        home.Write("maps/a", bytes);
        EXPECT_EQ(FileAccessAssistant::ReadText(folder, "a"), "ñ😀");
    }
}

TEST(LengthPrefixedText, IsReadOnlyWhenItIsComplete) {
    // The length comes seven bits at a time, lowest first: 2 + 1 * 128 = 130, so the last of the
    // 131 letters is left over.
    EXPECT_EQ(FileAccessAssistant::ByteArrayToString("\x82\x01" + std::string(131, 'x')), std::string(130, 'x'));
    // In turn: no length, fewer letters than announced, a length that breaks off, and one far
    // beyond the text.
    for (const char* bytes : {"", "\x03xy", "\x80", "\xff\xff\xff\xff\xff\x01"}) {
        EXPECT_THROW(FileAccessAssistant::ByteArrayToString(bytes), ParseError);
    }
}

}  // namespace
}  // namespace velmora
