/*
 * Binds the handler to a cancel flag, which may be null, and a document.
 */
#include "files/CancellableJsonHandler.h"

CancellableJsonHandler::CancellableJsonHandler(const std::atomic<bool>* cancel, rapidjson::Document* document)
    : _cancel(cancel), _document(document)
{
}
