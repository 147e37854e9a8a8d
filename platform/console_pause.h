#pragma once

// Stands in for handing "PAUSE" to a command processor, which this platform
// does not have: flushes standard output, prints
// "Press any key to continue . . . ", waits for one key press when standard
// input is a terminal (and reads nothing when it is not), then ends the line.
void pauseConsole();
