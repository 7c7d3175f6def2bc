#pragma once
// The work a JPEG file asks of its decoder, counted before it is decoded.
// A progressive JPEG holds its picture in scans, each a pass over a band of
// the coefficients of some of its colour components, and the JPEG library
// walks the band of every block of a scan however few bytes the scan holds:
// a file of a few hundred refinement scans of a few bytes each keeps it busy
// for many seconds. Encoders write a handful of scans (ten for a colour
// picture in the usual progression, eighteen for four components), which
// together walk each coefficient about twice.
//
// The scans are counted as the library meets them. A comment, an
// application segment or a DNL is passed by its length, however small (a
// length of 0 or 1 passes the length field alone); the segments the library
// reads field by field (frame, tables, restart interval, scan headers) end
// its reading when their length is damaged; every other marker stands alone
// (the library stops on it, or passes over it to the next marker). A scan's
// data runs to the next marker that is neither a restart marker nor a
// stuffed 0xFF byte. A scan walks its band (every 64 coefficients in the
// scans of a sequential frame) in every block of its components, the
// blocks padded to whole units of the frame's sampling.

#include "core/PictureBounds.h"

#include <wx/string.h>

#include <string>

class JpegScans
{
public:
    // At most this many scans are decoded, whatever the picture's size,
    static constexpr int kMaxScans = 64;
    // and at most this many coefficients walked over all the scans: each
    // coefficient of three full components of the largest picture read,
    // four times over.
    static constexpr long long kMaxCoefficients = 12 * PictureBounds::kMaxPixels;

    struct Work
    {
        int scans = 0;
        long long coefficients = 0;
    };

    // The scans of the file and the coefficients they walk, up to its end or
    // to the first segment that is damaged (where the library stops too).
    static Work Measure(const std::string& bytes);
    // Why a picture of this work is not decoded; empty when it is.
    static wxString Refusal(const Work& work);
};
