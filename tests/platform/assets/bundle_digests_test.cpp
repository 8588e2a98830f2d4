#include "platform/assets/bundle_digests.h"

#include <gmock/gmock.h>

#include "base/exceptions.h"
#include "base/format.h"
#include "base/sha256.h"
#include "base/text.h"
#include "harness/test_files.h"
#include "platform/assets/bundle_format.h"
#include "platform/net/web_request.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The list names bundles and remote files by their paths in the pack; a line of any other path publishes nothing.
TEST(BundleDigests, PublishTheRemoteFilesOfTheListAndNoOtherPath) {
    const TempFolder pack;
    const std::string page = Sha256::HexOf("page");
    const std::string other = Sha256::HexOf("other");
    WriteFile(pack / kBundleDigestsName, Concat(Sha256::HexOf("bundle"), "  Bundles/62/Android/assets\n",  //
                                                page, "  Remote/Comics/s01c02/Origin 1.jpg\n",             //
                                                other, "  Remote/../Bundles.sha256\n",                     //
                                                other, "  Remote\n",                                       //
                                                other, " Remote/Video/Intro/Intro_en.mp4\n",               //
                                                other, "  Streaming/Scripts/common.txt\n"));
    const BundleDigests digests(pack.path());
    EXPECT_EQ(digests.Find({"Android", "assets", 62}), Sha256::HexOf("bundle"));
    EXPECT_EQ(digests.FindRemoteFile("Remote/Comics/s01c02/Origin 1.jpg"), page);
    for (const char* path : {"Remote/../Bundles.sha256", "Remote", "Remote/Video/Intro/Intro_en.mp4",
                             "Streaming/Scripts/common.txt", "Bundles/62/Android/assets"}) {
        EXPECT_EQ(digests.FindRemoteFile(path), std::nullopt) << path;
    }

    EXPECT_NO_THROW(digests.CheckRemoteFile("page", "Remote/Comics/s01c02/Origin 1.jpg"));
    EXPECT_THAT([&] { digests.CheckRemoteFile("other", "Remote/Comics/s01c02/Origin 1.jpg"); },
                ThrowsMessage<FormatException>(HasSubstr("its SHA-256 is " + other + ", not " + page)));
    EXPECT_THAT([&] { digests.CheckRemoteFile("page", "Remote/Video/Intro/Intro_en.mp4"); },
                ThrowsMessage<FormatException>(HasSubstr("publishes no digest")));
    WriteFile(pack / "copy", "other");
    EXPECT_THROW(digests.CheckRemoteFileAt(pack / "copy", "Remote/Comics/s01c02/Origin 1.jpg"), FormatException);
    EXPECT_THROW(digests.CheckRemoteFileAt(pack / "absent", "Remote/Comics/s01c02/Origin 1.jpg"), FileException);
}

// A kept copy larger than any download, such as one that another program keeps writing to, is no file of the pack's
// and is not read through to tell so.
TEST(BundleDigests, ACopyLargerThanAnyDownloadIsRefusedUnread) {
    const TempFolder pack;
    WriteFile(pack / kBundleDigestsName, Concat(Sha256::HexOf("intro"), "  Remote/Video/Intro/Intro_en.mp4\n"));
    const BundleDigests digests(pack.path());
    WriteFile(pack / "copy", "");
    std::filesystem::resize_file(pack / "copy", WebRequest::kMaxBytes + 1);
    EXPECT_THAT([&] { digests.CheckRemoteFileAt(pack / "copy", "Remote/Video/Intro/Intro_en.mp4"); },
                ThrowsMessage<FormatException>(
                    HasSubstr(Concat("is larger than any download: ", WebRequest::kMaxBytes + 1, " bytes"))));
}

// Every field of a line, each in the forms that a damaged or edited list may hold: a line publishes its digest only as
// the list's writer writes it, and a place that two lines give two digests is published by neither.
TEST(BundleDigests, ALineOfAnyOtherFormPublishesNothing) {
    const std::string digest = Sha256::HexOf("bundle");
    const std::string other = Sha256::HexOf("other");
    const std::string upper = ToUpper(digest);
    const struct {
        std::string line;
        /// The bundle, of version 62 for Android, or the remote file that the line names.
        std::string_view name;
        std::optional<std::string> published;
    } cases[] = {
        {digest + "  Bundles/62/Android/assets", "assets", digest},
        {digest + "  Remote/Video/Intro.mp4", "Remote/Video/Intro.mp4", digest},
        {digest + "  Remote/Comics/o'brien 1.jpg", "Remote/Comics/o'brien 1.jpg", digest},
        // The digest.
        {upper + "  Bundles/62/Android/assets", "assets", digest},
        {digest.substr(1) + "  Bundles/62/Android/assets", "assets", std::nullopt},
        {digest + "0  Bundles/62/Android/assets", "assets", std::nullopt},
        {"z" + digest.substr(1) + "  Bundles/62/Android/assets", "assets", std::nullopt},
        {"  Bundles/62/Android/assets", "assets", std::nullopt},
        {std::string(64, ' ') + "  Bundles/62/Android/assets", "assets", std::nullopt},
        // What parts it from the path.
        {digest + " Bundles/62/Android/assets", "assets", std::nullopt},
        {digest + " *Bundles/62/Android/assets", "assets", std::nullopt},
        {digest + "\tBundles/62/Android/assets", "assets", std::nullopt},
        {digest + "  Bundles/62/Android/assets\r", "assets", digest},
        // The path.
        {digest + "  ", "", std::nullopt},
        {digest + "  /Bundles/62/Android/assets", "assets", std::nullopt},
        {digest + "  Bundles/62/Android/../Android/assets", "assets", std::nullopt},
        {digest + "  Bundles/62/Android/./assets", "assets", std::nullopt},
        {digest + "  Bundles/62//Android/assets", "assets", std::nullopt},
        {digest + "  Bundles/62/Android\\assets", "Android\\assets", std::nullopt},
        {digest + std::string("  Bundles/62/Android/assets\0x", 30), "assets", std::nullopt},
        {digest + "  Bundles/062/Android/assets", "assets", std::nullopt},
        {digest + "  Bundles/+62/Android/assets", "assets", std::nullopt},
        {digest + "  Bundles/-62/Android/assets", "assets", std::nullopt},
        {digest + "  Bundles/62.0/Android/assets", "assets", std::nullopt},
        {digest + "  Bundles/sixty-two/Android/assets", "assets", std::nullopt},
        {digest + "  Bundles/99999999999999999999/Android/assets", "assets", std::nullopt},
        {digest + "  Remote/../Bundles.sha256", "Remote/../Bundles.sha256", std::nullopt},
        {digest + "  /Remote/Video/Intro.mp4", "Remote/Video/Intro.mp4", std::nullopt},
        {digest + "  Remote/", "Remote/", std::nullopt},
        // Twice.
        {Concat(digest, "  Bundles/62/Android/assets\n", digest, "  Bundles/62/Android/assets"), "assets", digest},
        {Concat(digest, "  Bundles/62/Android/assets\n", other, "  Bundles/62/Android/assets"), "assets", std::nullopt},
        {Concat(other, "  Bundles/62/Android/assets\n", digest, "  Bundles/62/Android/assets\n", other,
                "  Bundles/62/Android/assets"),
         "assets", std::nullopt},
        {Concat(digest, "  Remote/a.jpg\n", other, "  Remote/a.jpg"), "Remote/a.jpg", std::nullopt},
    };
    for (const auto& [line, name, published] : cases) {
        const TempFolder pack;
        WriteFile(pack / kBundleDigestsName, line + "\n");
        const BundleDigests digests(pack.path());
        const std::string shown = EscapeControls(line);
        if (name.starts_with(kRemoteFolderName)) {
            EXPECT_EQ(digests.FindRemoteFile(name), published) << shown;
        } else {
            EXPECT_EQ(digests.Find({"Android", std::string(name), 62}), published) << shown;
        }
    }
}

// The list of an older pack has bundles alone, and one without a list publishes nothing: no remote file passes.
TEST(BundleDigests, AnOlderListOrNoneGivesNoRemoteFile) {
    const TempFolder pack;
    WriteFile(pack / "Bundles/62/Android/assets", "bundle");
    WriteFile(pack / kBundleDigestsName, Concat(Sha256::HexOf("bundle"), "  Bundles/62/Android/assets\n"));
    BundleDigests digests(pack.path());
    EXPECT_EQ(digests.Find({"Android", "assets", 62}), Sha256::HexOf("bundle"));
    EXPECT_EQ(digests.FindSize({"Android", "assets", 62}), std::nullopt);
    EXPECT_THROW(digests.CheckRemoteFile("page", "Remote/Comics/s01c02/Origin_1.jpg"), FormatException);

    std::filesystem::remove(pack / kBundleDigestsName);
    digests.Read(pack.path());
    EXPECT_EQ(digests.Find({"Android", "assets", 62}), std::nullopt);
    EXPECT_THROW(digests.CheckRemoteFile("page", "Remote/Comics/s01c02/Origin_1.jpg"), FormatException);
}

// What the pack writes is what the game reads: each bundle and each remote file with its size, and nothing else of
// the pack. The sizes are comments to `sha256sum --check` and to older readers of the list.
TEST(BundleDigests, TheWrittenListHoldsEveryBundleAndRemoteFile) {
    const TempFolder pack;
    WriteFile(pack / "Bundles/62/Android/assets", "bundle");
    WriteFile(pack / "Remote/Video/Intro/Intro_en.mp4", "intro");
    WriteFile(pack / "Remote/Comics/s01c02/Origin_1.jpg", "page");
    WriteFile(pack / "Streaming/Scripts/common.txt", "script");
    WriteBundleDigests(pack.path());
    EXPECT_EQ(ReadFile(pack / kBundleDigestsName),
              Concat(Sha256::HexOf("bundle"), "  Bundles/62/Android/assets\n",        //
                     "# 6 bytes  Bundles/62/Android/assets\n",                        //
                     Sha256::HexOf("page"), "  Remote/Comics/s01c02/Origin_1.jpg\n",  //
                     "# 4 bytes  Remote/Comics/s01c02/Origin_1.jpg\n",                //
                     Sha256::HexOf("intro"), "  Remote/Video/Intro/Intro_en.mp4\n",   //
                     "# 5 bytes  Remote/Video/Intro/Intro_en.mp4\n"));
    BundleDigests digests(pack.path());
    EXPECT_EQ(digests.FindRemoteFile("Remote/Video/Intro/Intro_en.mp4"), Sha256::HexOf("intro"));
    EXPECT_EQ(digests.FindRemoteFileSize("Remote/Video/Intro/Intro_en.mp4"), 5U);
    EXPECT_EQ(digests.FindSize({"Android", "assets", 62}), 6U);
    EXPECT_EQ(digests.FindSize({"Android", "other", 62}), std::nullopt);

    // A size that is no number is none, and a place given two sizes has neither.
    WriteFile(pack / kBundleDigestsName, Concat("# 6 bytes  Bundles/62/Android/assets\n",   //
                                                "# 7 bytes  Bundles/62/Android/assets\n",   //
                                                "# six bytes  Bundles/62/Android/other\n",  //
                                                "# -4 bytes  Remote/Video/Intro/Intro_en.mp4\n"));
    digests.Read(pack.path());
    EXPECT_EQ(digests.FindSize({"Android", "assets", 62}), std::nullopt);
    EXPECT_EQ(digests.FindSize({"Android", "other", 62}), std::nullopt);
    EXPECT_EQ(digests.FindRemoteFileSize("Remote/Video/Intro/Intro_en.mp4"), std::nullopt);
}

// A pack whose folders cannot all be looked through gets no list that leaves out what could not be seen.
TEST(BundleDigests, APackThatCannotBeListedWholeKeepsItsList) {
    const TempFolder pack;
    WriteFile(pack / "Bundles/62/Android/assets", "bundle");
    WriteBundleDigests(pack.path());
    const std::string list = ReadFile(pack / kBundleDigestsName);
    WriteFile(pack / "Bundles/62/Android/new", "bundle");
    std::filesystem::create_symlink("loop", pack / "Bundles/62/Android/loop");
    EXPECT_THAT([&] { WriteBundleDigests(pack.path()); },
                ThrowsMessage<FileException>(HasSubstr((pack / "Bundles/62/Android/loop").string())));
    EXPECT_EQ(ReadFile(pack / kBundleDigestsName), list);

    // Neither folder need be there at all.
    std::filesystem::remove_all(pack / "Bundles");
    WriteBundleDigests(pack.path());
    EXPECT_EQ(ReadFile(pack / kBundleDigestsName), "");
}

}  // namespace
}  // namespace platform
