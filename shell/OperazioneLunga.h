#pragma once
// A long operation in progress (a backup, a restore, an export, a print):
// while one is alive the inactivity lock does not fall, and the idle time
// counts again from its end, so that a copy or an export that took longer
// than the lock's minutes is not followed by the lock at once.
#include <functional>

class OperazioneLunga
{
public:
    OperazioneLunga();
    ~OperazioneLunga();
    OperazioneLunga(const OperazioneLunga &) = delete;
    OperazioneLunga &operator=(const OperazioneLunga &) = delete;

    // How many are alive now.
    static int inCorso();
    // Called as each one starts and ends (the lock restarts its idle time).
    static void alCambio(std::function<void()> f);
};
