#pragma once

// The texts of the module's resource script and its identifier header, as
// bound into the module by the build.
const char* plotvikResourceScript();
const char* plotvikResourceHeader();
