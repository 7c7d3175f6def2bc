// Names that the program reads from its data (section, instrument and
// equipment names, curve shapes, uniform parts, pit instruments, actions,
// function keys and direction labels) and shows through the translation
// catalogues. They are listed here so the catalogue extraction finds them;
// no code reads these lists.
#include <wx/intl.h>

// Named, so that these lists never meet another file's names of the same kind.
namespace translatable
{
// wxTRANSLATE only marks a literal for extraction and leaves it unchanged; the translation is
// looked up where the name is shown. The lookup goes by the exact text, so an entry must match the
// data letter for letter, capitals included: "tenorDrums" is not found as "Tenor Drums", and
// "Flags" and "Flag" need an entry each.
[[maybe_unused]] const char* const kSectionsAndInstruments[] = {
    wxTRANSLATE("Percussion"), wxTRANSLATE("Marching"), wxTRANSLATE("Winds"), wxTRANSLATE("Brass"),
    wxTRANSLATE("Woodwinds"), wxTRANSLATE("Guard"), wxTRANSLATE("Weapons"), wxTRANSLATE("Flags"),
    wxTRANSLATE("Dance"), wxTRANSLATE("snare"), wxTRANSLATE("tenorDrums"), wxTRANSLATE("cymbal"),
    wxTRANSLATE("bass18"), wxTRANSLATE("bass20"), wxTRANSLATE("bass22"), wxTRANSLATE("bass24"),
    wxTRANSLATE("bass26"), wxTRANSLATE("bass28"), wxTRANSLATE("bass30"), wxTRANSLATE("bass32"),
    wxTRANSLATE("trumpet"), wxTRANSLATE("mellophone"), wxTRANSLATE("baritone"), wxTRANSLATE("tenorTrombone"),
    wxTRANSLATE("tuba"), wxTRANSLATE("sousaphone"), wxTRANSLATE("flugel"), wxTRANSLATE("clarinet"),
    wxTRANSLATE("bassClarinet"), wxTRANSLATE("flute"), wxTRANSLATE("altoSax"), wxTRANSLATE("tenorSax"),
    wxTRANSLATE("baritoneSax"), wxTRANSLATE("piccolo"), wxTRANSLATE("Saber"), wxTRANSLATE("Rifle"),
    wxTRANSLATE("Flag"),
};

// The spellings are keys, not prose: correcting "SlghtCurve" here alone would part the catalogue
// entry from the name in the data.
[[maybe_unused]] const char* const kCurves[] = {
    wxTRANSLATE("Curve_1"), wxTRANSLATE("Curve_2"), wxTRANSLATE("Curve_Flare"), wxTRANSLATE("Funky_1"),
    wxTRANSLATE("Funky_2"), wxTRANSLATE("Funky_3"), wxTRANSLATE("Funky_4"), wxTRANSLATE("Sicle"),
    wxTRANSLATE("SlghtCurve"), wxTRANSLATE("Standard"),
};

// Left and right parts are separate entries, and some names have a space ("Sash Left") where
// others have none ("ArmLeft"); both forms have to stay as they are.
[[maybe_unused]] const char* const kUniformParts[] = {
    wxTRANSLATE("Head"), wxTRANSLATE("Shako"), wxTRANSLATE("Busby"), wxTRANSLATE("Helmet"),
    wxTRANSLATE("Aussie01"), wxTRANSLATE("Aussie02"), wxTRANSLATE("Collar"), wxTRANSLATE("Sash Right"),
    wxTRANSLATE("Sash Left"), wxTRANSLATE("ShirtFront"), wxTRANSLATE("ShirtBack"), wxTRANSLATE("Shoulder Wings"),
    wxTRANSLATE("ArmLeft"), wxTRANSLATE("ArmRight"), wxTRANSLATE("Gauntlets Winds"), wxTRANSLATE("Gauntlets Drums"),
    wxTRANSLATE("Hands"), wxTRANSLATE("LegLeft"), wxTRANSLATE("LegRight"), wxTRANSLATE("Shoes"),
};

// The number belongs to the name, so each timpani size has its own entry, and a further size would
// need one too.
[[maybe_unused]] const char* const kPitInstruments[] = {
    wxTRANSLATE("ConcertBass"), wxTRANSLATE("DrumKit"), wxTRANSLATE("Gong"), wxTRANSLATE("Marimba"),
    wxTRANSLATE("Synth"), wxTRANSLATE("Timpani20"), wxTRANSLATE("Timpani23"), wxTRANSLATE("Timpani26"),
    wxTRANSLATE("Timpani29"), wxTRANSLATE("Timpani33"), wxTRANSLATE("TubeBells"), wxTRANSLATE("Vibraphone"),
    wxTRANSLATE("Xylophone"),
};

// The entries carry no context, so a word such as "Set" or "Play" shares one translation with
// every other plain use of the same text in the catalogue.
[[maybe_unused]] const char* const kActions[] = {
    wxTRANSLATE("Set"), wxTRANSLATE("Spin"), wxTRANSLATE("Toss"),
    wxTRANSLATE("Attention"), wxTRANSLATE("Play"), wxTRANSLATE("Pop"),
};

// Key names are listed because some languages label the function keys differently; only F5 to F12
// are covered.
[[maybe_unused]] const char* const kFunctionKeys[] = {
    wxTRANSLATE("F5"), wxTRANSLATE("F6"), wxTRANSLATE("F7"), wxTRANSLATE("F8"),
    wxTRANSLATE("F9"), wxTRANSLATE("F10"), wxTRANSLATE("F11"), wxTRANSLATE("F12"),
};

// Long and short forms are separate entries ("Back Hash" and "BH"), which lets a translator choose
// an abbreviation that suits the language instead of one derived from the English.
[[maybe_unused]] const char* const kDirectionLabels[] = {
    wxTRANSLATE("Front Sideline"), wxTRANSLATE("Back Sideline"), wxTRANSLATE("FS"), wxTRANSLATE("BS"),
    wxTRANSLATE("Stage Right"), wxTRANSLATE("Stage Left"), wxTRANSLATE("St.R"), wxTRANSLATE("St.L"),
    wxTRANSLATE("Inside"), wxTRANSLATE("Outside"), wxTRANSLATE("In"), wxTRANSLATE("Out"),
    wxTRANSLATE("Back Hash"), wxTRANSLATE("Front Hash"), wxTRANSLATE("BH"), wxTRANSLATE("FH"),
};
} // namespace translatable
