#include <gtest/gtest.h>

#include <wx/datetime.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <string>

#include "files/ZipEntryPipe.h"

namespace
{
// Text that compresses unevenly, so block borders fall anywhere in it.
std::string Text(std::size_t size)
{
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; text.size() < size; ++i)
        text += "{\"count\":" + std::to_string(i * 7919 % 1000) + ",\"position\":[" + std::to_string(i % 53) + "]},";
    text.resize(size);
    return text;
}

// A zip of one entry holding the text, written in one piece or through the
// pipe one byte at a time.
std::string Zipped(const std::string& text, bool piped)
{
    wxMemoryOutputStream bytes;
    {
        wxZipOutputStream zip(bytes);
        zip.PutNextEntry("entry.json", wxDateTime(1, wxDateTime::Jan, 2020));
        if (piped)
        {
            ZipEntryPipe pipe(zip);
            for (char c : text)
                pipe.Put(c);
            pipe.Finish();
            while (!pipe.WaitForEnd(std::chrono::milliseconds(100)))
            {
            }
            EXPECT_TRUE(pipe.IsOk());
            EXPECT_EQ(pipe.GetWritten(), text.size());
            EXPECT_EQ(pipe.GetStored(), text.size());
        }
        else
        {
            zip.Write(text.data(), text.size());
        }
        EXPECT_TRUE(zip.Close());
    }
    std::string out(bytes.GetLength(), '\0');
    bytes.CopyTo(out.data(), out.size());
    return out;
}
} // namespace

TEST(ZipEntryPipe, TheArchiveIsTheSameByteForByteAsOneWrittenInOnePiece)
{
    const std::size_t block = ZipEntryPipe::kBlockSize;
    // Empty, within one block, a block exactly, and more blocks than the
    // pipe has, so the writer waits for blocks to come back.
    for (std::size_t size : {std::size_t(0), std::size_t(1000), block, block + 1,
                             (ZipEntryPipe::kBlocks + 3) * block + 12345})
    {
        const std::string text = Text(size);
        EXPECT_EQ(Zipped(text, true), Zipped(text, false)) << size;
    }
}

TEST(ZipEntryPipe, StoppingDropsTheRestAndLetsTheWriterFinish)
{
    wxMemoryOutputStream bytes;
    wxZipOutputStream zip(bytes);
    zip.PutNextEntry("entry.json");
    ZipEntryPipe pipe(zip);
    pipe.Stop();
    // Far more than the pipe holds: nothing blocks once the storing ended.
    for (std::size_t i = 0; i < 3 * ZipEntryPipe::kBlocks * ZipEntryPipe::kBlockSize; ++i)
        pipe.Put('x');
    pipe.Finish();
    EXPECT_TRUE(pipe.WaitForEnd(std::chrono::milliseconds(0)));
    EXPECT_EQ(pipe.GetStored(), 0u);
}
