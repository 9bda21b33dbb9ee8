#pragma once

// The module's banner on the host's command line: name, version and build
// date, rights notice, web address. Printed on load and by PlotvikInfo.
void printBanner();
