/*
 * Appends each block the fill callback writes to one growing recording, which closing and
 * reopening leave intact.
 */
#include "platform/RecordingAudioOutput.h"

bool RecordingAudioOutput::Open(Fill fill)
{
    if (!_hasDevice)
        return false;
    _fill = std::move(fill);
    _open = true;
    _started = false;
    return true;
}

void RecordingAudioOutput::Close()
{
    _open = false;
    _started = false;
    _fill = nullptr;
}

int RecordingAudioOutput::Start()
{
    if (!_open)
        return -1;
    if (_startResult == 0)
        _started = true;
    return _startResult;
}

void RecordingAudioOutput::Pull(int frameCount)
{
    if (!_started || !_fill || frameCount <= 0)
        return;
    const std::size_t at = _recorded.size();
    // Two floats per frame: a pull of 3 frames grows the recording by 6 samples.
    _recorded.resize(at + 2 * static_cast<std::size_t>(frameCount));
    _fill(_recorded.data() + at, frameCount);
}
