// Checksums of downloads: the standard test vectors, across block borders.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include <fstream>

#include "platform/Sha256.h"

using srd::net::Sha256;

TEST(Sha256, StandardVectors)
{
    EXPECT_EQ(Sha256::OfText(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::OfText("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room in a 64-byte block for the padding byte and the 8-byte length,
    // so the digest takes a second block.
    EXPECT_EQ(Sha256::OfText("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Sha256::OfText(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, PiecesGiveTheSameDigestAsTheWhole)
{
    const std::string text(1000, 'q');
    // The first piece ends just before, on or just after the 64-byte block border, so the second
    // Update starts with a part-filled buffer or an empty one.
    for (size_t cut : {1u, 55u, 56u, 63u, 64u, 65u, 999u})
    {
        Sha256 sha;
        sha.Update(text.data(), cut);
        sha.Update(text.data() + cut, text.size() - cut);
        EXPECT_EQ(sha.Finish(), Sha256::OfText(text)) << cut;
    }
}

TEST(Sha256, OfFile)
{
    const std::string path = std::string(wxFileName::CreateTempFileName("sha").fn_str());
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // OfFile reads them.
    std::ofstream(path, std::ios::binary) << "abc";
    EXPECT_EQ(Sha256::OfFile(path), Sha256::OfText("abc"));
    std::remove(path.c_str());
    // A file that cannot be opened gives an empty string, which no real digest equals.
    EXPECT_EQ(Sha256::OfFile(path), "");
}
