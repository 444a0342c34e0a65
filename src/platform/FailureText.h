#pragma once

#include "Failure.h"

#include <QString>

// The one place where a failure becomes words for the participant, in Russian. Message
// boxes, notices and the command line say failures only through this.
QString describeFailure(const Failure &failure);

// The same as a sentence of its own, ending with a full stop: for messages that go on
// after it.
QString describeFailureAsSentence(const Failure &failure);
