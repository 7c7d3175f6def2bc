#pragma once
// Tests keep old layouts of stored classes as templates over their class
// version V. This makes Boost store Template<V> with class version V and
// without object tracking, as the old program stored the class by value.
// Use at global scope with the template's qualified name.

#include <boost/serialization/level.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>

#define STRIDERA_TEST_VERSION_IS_PARAMETER(ParameterType, Template)                                                  \
    namespace boost::serialization                                                                                   \
    {                                                                                                                \
    template <ParameterType V>                                                                                       \
    struct version<Template<V>>                                                                                      \
    {                                                                                                                \
        typedef mpl::int_<V> type;                                                                                   \
        typedef mpl::integral_c_tag tag;                                                                             \
        BOOST_STATIC_CONSTANT(int, value = V);                                                                       \
    };                                                                                                               \
    template <ParameterType V>                                                                                       \
    struct tracking_level<Template<V>>                                                                               \
    {                                                                                                                \
        typedef mpl::integral_c_tag tag;                                                                             \
        typedef mpl::int_<track_never> type;                                                                         \
        BOOST_STATIC_CONSTANT(int, value = track_never);                                                             \
    };                                                                                                               \
    }
