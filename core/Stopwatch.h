#pragma once
#include <chrono>

// Adds the time from its making to its end to a running total of seconds.
class CStopwatch {
public:
    explicit CStopwatch(double& total) : m_total(total), m_start(std::chrono::steady_clock::now()) {}
    ~CStopwatch() { m_total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }
    CStopwatch(const CStopwatch&) = delete;
    CStopwatch& operator=(const CStopwatch&) = delete;

private:
    double& m_total;
    std::chrono::steady_clock::time_point m_start;
};
