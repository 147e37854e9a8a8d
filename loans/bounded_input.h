#pragma once

#include <functional>
#include <string>

// Asks msg up to five times for a value from min to max (both included) and
// stores the first such value in `value`. After a value outside, writes
// "You must enter a value between ", then writeRange(), then a line break, and
// asks again; a read that fails counts as a value outside. After the fifth,
// writes "\nThis program is being terminated\n", pauses and returns false,
// leaving `value` as it was.
template <typename T>
bool askInRange(const std::string& msg, T min, T max, const std::function<void()>& writeRange,
                T& value);

// Bounded input: the first value typed from min to max, with the bounds shown
// in the range line in the number format in force; -1 after five tries.
int getInput(std::string msg, int min, int max);
double getInput(std::string msg, double min, double max);
