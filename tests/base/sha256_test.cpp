#include "base/sha256.h"

#include <gmock/gmock.h>

#include "harness/test_files.h"

namespace platform {
namespace {

// The examples of the standard, and a message of a million bytes.
TEST(Sha256, GivesTheDigestsOfTheStandard) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqr"
         "stu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [message, digest] : cases) {
        EXPECT_EQ(Sha256::HexOf(message), digest) << message.size();
    }
}

// Pieces of any size give the digest of the whole, across the edges of blocks and of the padding's last block.
TEST(Sha256, GivesTheSameDigestForAMessageInPiecesAndFromAFile) {
    std::string message;
    for (int i = 0; i < 300; ++i) {
        message += static_cast<char>(i * 7 + 3);
    }
    for (const std::size_t length : {55, 56, 63, 64, 65, 119, 120, 128, 300}) {
        const std::string whole = Sha256::HexOf(message.substr(0, length));
        for (const std::size_t piece : {1, 13, 64}) {
            Sha256 sum;
            for (std::size_t at = 0; at < length; at += piece) {
                sum.Update(std::string_view(message).substr(at, std::min(piece, length - at)));
            }
            EXPECT_EQ(Sha256::Hex(sum.Finish()), whole) << length << " in pieces of " << piece;
        }
    }

    const TempFolder folder;
    const std::string large(200'000, 'a');
    WriteFile(folder / "large", large);
    EXPECT_EQ(Sha256::HexOfFile(folder / "large"), Sha256::HexOf(large));
    EXPECT_THROW(Sha256::HexOfFile(folder / "absent"), FileException);
    // What is no plain file, such as a pipe that nobody writes, is refused at once rather than waited on.
    for (const auto& [what, make] : EndlessFiles()) {
        const Path file = folder / "endless";
        std::filesystem::remove(file);
        make(file);
        EXPECT_THROW(Sha256::HexOfFile(file), DamagedFileException) << what;
    }
}

}  // namespace
}  // namespace platform
