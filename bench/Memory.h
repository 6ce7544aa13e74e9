/*
 * Reads the kernel's own count of this process's memory from its status file.
 */
#pragma once

#include <fstream>
#include <string>

namespace tavrelle {

/// This process's resident memory, in MiB.
struct Memory {
    static double Now() { return Read("VmRSS:"); }
    static double Peak() { return Read("VmHWM:"); }

private:
    static double Read(const std::string& field) {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word && word != field;) {
        }
        // Stays 0 when the field was not found; otherwise "VmRSS: 20480 kB" gives 20.
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes / 1024;
    }
};

}  // namespace tavrelle
