// European call and put prices through the Option class: one object built from
// typed parameters, one from built-in values.
#include <iostream>

#include "console_pause.h"
#include "option.h"

int main() {
    Option ob1;
    std::cout << "Call price: " << ob1.euroCallPrc() << std::endl;
    std::cout << "Put price: " << ob1.euroPutPrc() << std::endl;
    Option ob2(50, 45, 0.04, 0.01, 0.5, 0.4);
    std::cout << "Call price: " << ob2.euroCallPrc() << std::endl;
    std::cout << "Put price: " << ob2.euroPutPrc() << std::endl;
    std::cout << std::endl;
    pauseConsole();
    return 0;
}
