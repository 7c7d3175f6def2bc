/*
 * Computes SHA-256 incrementally: Update gathers input into a 64-byte buffer and folds each full
 * one into the eight-word state, and Finish sends its padding down the same path before printing
 * the state as hex. OfText and OfFile each run one fresh object through that sequence. Padding
 * alters the state, so an object yields one digest and takes no more data after Finish.
 */
#include "platform/Sha256.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace srd::net
{
namespace
{
constexpr std::uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::uint32_t Rotr(std::uint32_t x, int n)
{
    // n must stay between 1 and 31, since shifting a 32-bit value by 32 is undefined.
    return (x >> n) | (x << (32 - n));
}
} // namespace

Sha256::Sha256()
    : _state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab,
             0x5be0cd19}
{
}

void Sha256::prv_Block(const std::uint8_t* block)
{
    std::uint32_t w[64];
    // Words are read big-endian whatever the host's order: the bytes 61 62 63 80 become
    // 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = (std::uint32_t(block[4 * i]) << 24) | (std::uint32_t(block[4 * i + 1]) << 16) |
               (std::uint32_t(block[4 * i + 2]) << 8) | std::uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i)
    {
        const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
    std::uint32_t e = _state[4], f = _state[5], g = _state[6], h = _state[7];
    for (int i = 0; i < 64; ++i)
    {
        const std::uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
        const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding onto the previous state, modulo 2^32, chains each block to the ones before it.
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
    _state[4] += e;
    _state[5] += f;
    _state[6] += g;
    _state[7] += h;
}

void Sha256::Update(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    _length += size;
    while (size > 0)
    {
        // With 60 bytes buffered and 10 given, this takes 4, hashes the full block, then buffers
        // the other 6.
        const std::size_t take = std::min<std::size_t>(size, 64 - _buffered);
        std::memcpy(_buffer + _buffered, bytes, take);
        _buffered += take;
        bytes += take;
        size -= take;
        if (_buffered == 64)
        {
            prv_Block(_buffer);
            _buffered = 0;
        }
    }
}

std::string Sha256::Finish()
{
    // Taken before the padding, because Update counts the padding bytes in _length too.
    const std::uint64_t bits = _length * 8;
    const std::uint8_t one = 0x80;
    const std::uint8_t zero = 0;
    Update(&one, 1);
    // Leaves 8 bytes of the block for the length. After 3 bytes of text, 0x80 and 52 zeros reach
    // 56; after 60 bytes, the zeros fill that block and run on to 56 in the next.
    while (_buffered != 56)
        Update(&zero, 1);
    std::uint8_t tail[8];
    for (int i = 0; i < 8; ++i)
        tail[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    Update(tail, 8);

    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint32_t word : _state)
        for (int shift = 28; shift >= 0; shift -= 4)
            hex += digits[(word >> shift) & 0xf];
    return hex;
}

std::string Sha256::OfText(const std::string& text)
{
    Sha256 sha;
    sha.Update(text.data(), text.size());
    return sha.Finish();
}

std::string Sha256::OfFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::string();
    Sha256 sha;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        sha.Update(buffer, got);
    // fread returns 0 both at the end and on an error. The digest of a partly read file must not
    // pass for the file's own, and the flag has to be read before fclose.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::string() : sha.Finish();
}
} // namespace srd::net
