// The output archive writes the very bytes of the library's text archive:
// every value is written through both and the texts compared.
#include <gtest/gtest.h>

#include "core/Archives.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/make_shared.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Writes `write(archive)` through both archives; answers both texts.
template <class Write>
std::pair<std::string, std::string> WriteThroughBoth(Write write)
{
    // `write` runs twice, once for each archive type, so it must be generic and give the same
    // values both times.
    std::ostringstream ours;
    {
        // The inner scope destroys the archive before its text is taken, so that anything it holds
        // back or adds at its end is compared too.
        srd::archive::OutputArchive archive(ours);
        write(archive);
    }
    std::ostringstream library;
    {
        boost::archive::text_oarchive archive(library);
        write(archive);
    }
    return {ours.str(), library.str()};
}

template <class T>
std::vector<T> Limits()
{
    using L = std::numeric_limits<T>;
    // The subtraction is done in int for the short types, and braces refuse to narrow it back
    // without the cast. For integers min and lowest are the same value, which is simply written
    // twice.
    return {T(0), T(1), L::min(), L::max(), L::lowest(), static_cast<T>(L::max() - 1)};
}

template <class T>
std::vector<T> AwkwardReals()
{
    using L = std::numeric_limits<T>;
    // Values where digits or signs are easily lost: both zeros, subnormals such as min / 3, the
    // neighbours of 1, infinities and NaNs of either sign. As a float, 123456789 is already
    // rounded to 123456792.
    return {T(0),
            -T(0),
            L::denorm_min(),
            -L::denorm_min(),
            L::min(),
            L::min() / T(3),
            L::max(),
            L::lowest(),
            L::epsilon(),
            T(0.1),
            T(1) / T(3),
            T(-2.5),
            T(123456789.0),
            T(1e-30),
            T(1e30),
            std::nextafter(T(1), T(2)),
            std::nextafter(T(1), T(0)),
            L::infinity(),
            -L::infinity(),
            L::quiet_NaN(),
            -L::quiet_NaN()};
}

// A class written by value many times, as most of a drill is.
struct WrittenPoint
{
    float x = 0.0f;
    double y = 0.0;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // The order here is the order in the text; x goes out as a float and y as a double, which
        // have different numbers of digits.
        ar & x & y;
    }
};

// A class held by shared pointers, written once and then referred to.
struct WrittenShared
{
    int value = 0;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar & value;
    }
};

// Brings together a collection of objects, two shared pointers that can name one object, a null
// pointer, a raw pointer and plain members.
struct WrittenHolder
{
    std::vector<WrittenPoint> points;
    boost::shared_ptr<WrittenShared> first;
    boost::shared_ptr<WrittenShared> second;
    boost::shared_ptr<WrittenShared> none;
    WrittenPoint* plain = nullptr;
    std::string name;
    bool flag = true;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar & points & first & second & none & plain & name & flag;
    }
};
} // namespace

STRIDERA_ARCHIVE_CLASS(WrittenPoint, 2)
STRIDERA_ARCHIVE_SHARED_CLASS(WrittenShared, 1)
STRIDERA_ARCHIVE_CLASS(WrittenHolder, 3)

TEST(OutputArchive, NumbersAreWrittenAsTheLibraryWritesThem)
{
    const auto [ours, library] = WriteThroughBoth([](auto& archive) {
        for (float value : AwkwardReals<float>())
            archive << value;
        for (double value : AwkwardReals<double>())
            archive << value;
        for (int value : Limits<int>())
            archive << value;
        for (unsigned int value : Limits<unsigned int>())
            archive << value;
        for (short value : Limits<short>())
            archive << value;
        for (unsigned short value : Limits<unsigned short>())
            archive << value;
        for (long value : Limits<long>())
            archive << value;
        for (unsigned long value : Limits<unsigned long>())
            archive << value;
        for (long long value : Limits<long long>())
            archive << value;
        for (unsigned long long value : Limits<unsigned long long>())
            archive << value;
        for (char value : Limits<char>())
            archive << value;
        for (unsigned char value : Limits<unsigned char>())
            archive << value;
        for (bool value : {true, false})
            archive << value;
        // The loop variable is a std::string so that each literal is written as a string, not as a
        // character pointer.
        for (const std::string value : {"", "two words", "line\nbreak", "  "})
            archive << value;
    });
    EXPECT_EQ(ours, library);
    // Equality alone would pass if both texts lost the sign. Nine decimals mark this as the float;
    // the double zero has seventeen.
    EXPECT_NE(ours.find("-0.000000000e+00"), std::string::npos) << "negative zero keeps its sign";
    EXPECT_NE(ours.find("4.94065645841246544e-324"), std::string::npos) << "the smallest double";
}

TEST(OutputArchive, ObjectsPointersAndCollectionsAreWrittenAsTheLibraryWritesThem)
{
    WrittenHolder holder;
    // For i = 1 the point is (0.25, -0.5); for i = 2 it is (0.5, -1/3), which has no exact binary
    // form.
    for (int i = 0; i < 5; ++i)
        holder.points.push_back({0.25f * static_cast<float>(i), -1.0 / (i + 1)});
    holder.first = boost::make_shared<WrittenShared>();
    holder.first->value = -7;
    // Both pointers share one object, so the second has to be written as a reference to the first.
    holder.second = holder.first;
    WrittenPoint loose{3.0f, 4.0};
    // A raw pointer to a local, which must stay alive until both archives have been written.
    holder.plain = &loose;
    holder.name = "Front Line";
    const auto [ours, library] = WriteThroughBoth([&holder](auto& archive) {
        // The second time, the archive meets pointers to objects it has already written.
        archive << holder << holder;
        const WrittenPoint point{1.5f, 2.5};
        archive << point;
    });
    EXPECT_EQ(ours, library);
}

// Texts of every kind between numbers, long enough together (and one alone)
// to fill the archive's buffer several times over.
TEST(OutputArchive, TextsOfEveryKindAndLengthAreWrittenAsTheLibraryWritesThem)
{
    const std::string longText(200000, 'x');
    const std::wstring wide = L"wide \u00e9 text";
    const auto [ours, library] = WriteThroughBoth([&](auto& archive) {
        for (int i = 0; i < 3000; ++i)
        {
            // Lengths run from 0 to 39 while letters run through 26, so i = 27 gives 27 times 'b'
            // and i = 40 an empty text.
            const std::string text(static_cast<std::size_t>(i % 40), static_cast<char>('a' + i % 26));
            archive << text << 1.0f / static_cast<float>(i + 1) << wide << static_cast<char>('A' + i % 26);
            archive << static_cast<wchar_t>(L'w') << static_cast<long double>(i) / 7;
            // True for i = 0, 1000 and 2000, so the long text falls between short ones at
            // different fill levels.
            if (i % 1000 == 0)
                archive << longText;
        }
    });
    EXPECT_EQ(ours, library);
}

TEST(OutputArchive, AFailedStreamTakesNothingMore)
{
    std::ostringstream out;
    srd::archive::OutputArchive archive(out);
    // Set after construction, so that the archive starts on a good stream and the failure is met
    // by the writes below.
    out.setstate(std::ios::failbit);
    EXPECT_THROW(archive << 1.5f, boost::archive::archive_exception);
    // The second write shows that the failure lasts. The archive is then destroyed on the failed
    // stream, where an exception leaving its destructor would end the program.
    EXPECT_THROW(archive << 12, boost::archive::archive_exception);
}
