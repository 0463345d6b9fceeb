#pragma once

// A rules header that reaches up into the session, for the layer check to refuse.
#include "session/ViewDocument.h"
