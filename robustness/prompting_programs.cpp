#include "prompting_programs.h"

const std::vector<PromptingProgram>& promptingPrograms() {
    static const std::vector<PromptingProgram> programs = {
        {"payoff-at-expiry", {{"c", Kind::Char}, {"40", Kind::Double}, {"45", Kind::Double}}},
        {"interactive-pricer",
         {{"60", Kind::Double}, {"0", Kind::Double}, {"0", Kind::Double}, {"0", Kind::Double},
          {"0", Kind::Double}, {"0", Kind::Double}}},
    };
    return programs;
}
