// Does not build: a header of the stand-in's own is out of the plug-in's reach.

#include "ui/Transcript.h"
