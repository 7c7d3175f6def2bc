/*
 * Carries the reason for a file error from the code that met it up to the code that reports it.
 * Watches on a thread form a chain with the innermost at its head; Note stores an error there, and
 * Explain turns it into lines for the user. Watches must end in the reverse order of their
 * creation, as scoped objects do, because the destructor puts back the head it saved.
 */
#include "core/FileFailure.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace
{
thread_local FileFailure::Watch* t_innermost = nullptr;
} // namespace

wxString FileFailure::Reason() const
{
    switch (_error)
    {
    case 0: return wxString();
    case ENOSPC:
    case EDQUOT: return _("there is no space left on the disk");
    case EFBIG: return _("the file is too large for the disk");
    case EACCES:
    case EPERM: return _("permission was denied");
    case EROFS: return _("the disk can only be read");
    case ENOENT: return _("the file or its folder does not exist");
    case ENOTDIR:
    case EEXIST: return _("a file stands where a folder should be");
    case EISDIR: return _("it is a folder");
    case EIO: return _("the disk reported an error");
    case ECANCELED: return _("the save was cancelled while another window was still saving the file");
    default: break;
    }
    // The system's own words for anything rarer.
    wxString reason = wxSysErrorMsgStr(static_cast<unsigned long>(_error));
    // Lowered to match the phrases above, which can follow other words; Sentence raises the first
    // letter again.
    if (!reason.empty())
        reason[0] = wxTolower(reason[0]);
    return reason;
}

wxString FileFailure::Sentence() const
{
    wxString sentence = Reason();
    if (sentence.empty())
        return sentence;
    sentence[0] = wxToupper(sentence[0]);
    return sentence + ".";
}

FileFailure FileFailure::OfReading(const wxString& path)
{
    const int fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileFailure(path, errno);
    struct stat status;
    // Opening a folder for reading only succeeds, so the type has to be asked for separately.
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    ::close(fd);
    return folder ? FileFailure(path, EISDIR) : FileFailure();
}

void FileFailure::Note(const wxString& path, int error)
{
    // The first error wins: a later one is often just a consequence of it.
    if (t_innermost && !t_innermost->_failure.IsSet() && error != 0)
        t_innermost->_failure = FileFailure(path, error);
}

FileFailure::Watch::Watch(Scope scope) : _outer(t_innermost), _scope(scope)
{
    t_innermost = this;
}

FileFailure::Watch::~Watch()
{
    t_innermost = _outer;
    // What failed below an inner watch failed below the outer one too.
    if (_scope == Scope::kPassesOn && _outer && !_outer->_failure.IsSet())
        _outer->_failure = _failure;
}

wxString FileFailure::Watch::Explain(const wxString& target) const
{
    if (!_failure.IsSet())
        return wxString();
    wxString lines = "\n\n";
    // SaveMessage already prints the target, so only a different file is named here.
    if (_failure.GetPath() != target && !_failure.GetPath().empty())
        lines += _failure.GetPath() + ":\n";
    return lines + _failure.Sentence();
}

wxString FileFailure::SaveMessage(const wxString& what, const wxString& target, const Watch& watch)
{
    return what + "\n" + target + watch.Explain(target);
}
