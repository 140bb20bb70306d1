/*
 * Counts living long operations in a static counter. The constructor and destructor each change it
 * and then call the single registered callback, if one is set.
 */
#include "shell/OperazioneLunga.h"

namespace {
int &conta()
{
    static int n = 0;
    return n;
}
std::function<void()> &avviso()
{
    static std::function<void()> f;
    return f;
}
void avvisa()
{
    if (avviso())
        avviso()();
}
} // namespace

OperazioneLunga::OperazioneLunga()
{
    ++conta();
    avvisa();
}

OperazioneLunga::~OperazioneLunga()
{
    --conta();
    avvisa();
}

int OperazioneLunga::inCorso() { return conta(); }

void OperazioneLunga::alCambio(std::function<void()> f) { avviso() = std::move(f); }
