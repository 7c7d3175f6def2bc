#include "platform/audio/OggVorbisHeaders.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <cstring>

namespace
{
constexpr std::size_t kPiece = 8192;
constexpr int kHeaders = 3;

// The libraries' states, set up together and always cleared.
class Reading
{
public:
    explicit Reading(const OggVorbisHeaders::Read& read) : _read(read)
    {
        ogg_sync_init(&_sync);
        vorbis_info_init(&_info);
        vorbis_comment_init(&_comment);
    }
    ~Reading()
    {
        if (_streamStarted)
            ogg_stream_clear(&_stream);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
        ogg_sync_clear(&_sync);
    }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    // The next page; 1 for one, 0 at the end of the file, -1 where bytes
    // were skipped to find it.
    int NextPage(ogg_page& page)
    {
        for (;;)
        {
            const int found = ogg_sync_pageout(&_sync, &page);
            if (found != 0)
                return found;
            char* buffer = ogg_sync_buffer(&_sync, static_cast<long>(kPiece));
            const std::size_t got = buffer ? _read(buffer, kPiece) : 0;
            if (got == 0)
                return 0;
            ogg_sync_wrote(&_sync, static_cast<long>(got));
        }
    }

    OggVorbisHeaders::Verdict Check()
    {
        using Verdict = OggVorbisHeaders::Verdict;
        ogg_page page;
        // The first whole page begins the stream, wherever it lies.
        int found = -1;
        while (found < 0)
            found = NextPage(page);
        if (found == 0 || !ogg_page_bos(&page))
            return Verdict::kNotVorbis;
        ogg_stream_init(&_stream, ogg_page_serialno(&page));
        _streamStarted = true;
        if (ogg_stream_pagein(&_stream, &page) != 0)
            return Verdict::kNotVorbis;
        // A page numbered other than the first reads as a gap before its
        // packet, which the library passes over.
        ogg_packet packet;
        int out = ogg_stream_packetout(&_stream, &packet);
        while (out < 0)
            out = ogg_stream_packetout(&_stream, &packet);
        if (out != 1 || packet.bytes < 7 ||
            std::memcmp(packet.packet, "\x01vorbis", 7) != 0)
            return Verdict::kNotVorbis;
        // From here on the stream is Vorbis: the identification header is
        // alone on its page, and the comment and setup headers follow
        // without a gap.
        if (vorbis_synthesis_headerin(&_info, &_comment, &packet) != 0 ||
            ogg_stream_packetpeek(&_stream, nullptr) != 0)
            return Verdict::kDamaged;
        int headers = 1;
        while (headers < kHeaders)
        {
            out = ogg_stream_packetout(&_stream, &packet);
            if (out < 0)
                return Verdict::kDamaged;
            if (out == 1)
            {
                if (vorbis_synthesis_headerin(&_info, &_comment, &packet) != 0)
                    return Verdict::kDamaged;
                ++headers;
                continue;
            }
            if (NextPage(page) != 1 || ogg_stream_pagein(&_stream, &page) != 0)
                return Verdict::kDamaged;
        }
        return prv_DecoderStarts() ? Verdict::kReadable : Verdict::kDamaged;
    }

private:
    // The decoder the library sets up next from the headers.
    bool prv_DecoderStarts()
    {
        vorbis_dsp_state dsp;
        if (vorbis_synthesis_init(&dsp, &_info) != 0)
            return false;
        vorbis_block block;
        const bool started = vorbis_block_init(&dsp, &block) == 0;
        if (started)
            vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        return started;
    }

    const OggVorbisHeaders::Read& _read;
    ogg_sync_state _sync;
    ogg_stream_state _stream;
    bool _streamStarted = false;
    vorbis_info _info;
    vorbis_comment _comment;
};
} // namespace

OggVorbisHeaders::Verdict OggVorbisHeaders::Check(const Read& read)
{
    Reading reading(read);
    return reading.Check();
}
