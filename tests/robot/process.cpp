// Starting programs in a folder of their own and waiting for them to end.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "robot.h"

namespace robot {
namespace {

// A log file of its own, outside the program's folder so that it sees only
// the files a user would give it.
std::string makeLogFile(const std::string& name, const char* stream) {
    std::string pattern =
        std::filesystem::temp_directory_path().string() + "/kx-robot-" + name + "-" + stream + "-XXXXXX";
    // mkstemp creates the file and writes its unique name into the pattern. The descriptor is not
    // needed here: the child opens the file again by its path.
    int fd = mkstemp(pattern.data());
    if (fd < 0) throw Failure("cannot create a log file " + pattern);
    close(fd);
    return pattern;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Follows the shell's convention: exit(3) gives 3, and death by SIGKILL (signal 9) gives 137.
int decodeStatus(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

// Reaps the process if it has ended; true when it has.
bool reap(Process& process, bool block) {
    // A process can be reaped only once, so its status is kept from then on. A pid of 0 (never
    // started, or moved from) counts as ended and must not reach waitpid, where 0 means any child
    // of the process group.
    if (process.exited || process.pid <= 0) return true;
    int waitStatus = 0;
    pid_t done;
    do {
        done = waitpid(process.pid, &waitStatus, block ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    // With WNOHANG, waitpid returns 0 while the child still runs.
    if (done != process.pid) return false;
    process.exited = true;
    process.status = decodeStatus(waitStatus);
    return true;
}

}   // namespace

// The member initialisers have already set pid to 0 and left the paths empty, so the release()
// inside the assignment finds nothing to kill or delete.
Process::Process(Process&& other) noexcept { *this = std::move(other); }

Process& Process::operator=(Process&& other) noexcept {
    if (this != &other) {
        // The process held until now is killed and its logs deleted before its members are
        // overwritten; afterwards nothing would know its pid.
        release();
        pid = other.pid;
        name = std::move(other.name);
        folder = std::move(other.folder);
        stdoutPath = std::move(other.stdoutPath);
        stderrPath = std::move(other.stderrPath);
        exited = other.exited;
        status = other.status;
        // The source gives up ownership: without this its destructor would kill the process and
        // delete the logs that now belong here. A moved-from string has no guaranteed value, hence
        // the explicit clear().
        other.pid = 0;
        other.stdoutPath.clear();
        other.stderrPath.clear();
    }
    return *this;
}

Process::~Process() { release(); }

void Process::release() {
    if (pid > 0 && !exited) {
        // SIGKILL cannot be caught, so the blocking reap ends soon; it also keeps a zombie from
        // staying behind.
        kill(pid, SIGKILL);
        reap(*this, true);
    }
    if (!stdoutPath.empty()) unlink(stdoutPath.c_str());
    if (!stderrPath.empty()) unlink(stderrPath.c_str());
    pid = 0;
}

Process launch(const std::string& programGiven, const std::string& folder, const std::vector<std::string>& files,
               const std::vector<std::string>& arguments) {
    // The program starts in another folder: a relative path would miss it there.
    const std::string program = std::filesystem::absolute(programGiven).string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const std::string& file : files) {
        std::filesystem::path source(file);
        std::filesystem::copy_file(source, std::filesystem::path(folder) / source.filename(),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) throw Failure("cannot copy " + file + " into " + folder + ": " + error.message());
    }
    // Checked before the fork, where it can still throw; the child could report it only through
    // its exit status and log.
    if (access(program.c_str(), X_OK) != 0) throw Failure("no program to start at " + program + " (is it built?)");

    // The object owns each log file as soon as its path is set, so a throw further down deletes
    // them. Its pid stays 0 until the fork has succeeded, so nothing is killed by mistake.
    Process process;
    process.name = std::filesystem::path(program).filename().string();
    process.folder = folder;
    process.stdoutPath = makeLogFile(process.name, "stdout");
    process.stderrPath = makeLogFile(process.name, "stderr");

    // Built before the fork, because allocating memory in the child is not async-signal-safe. The
    // pointers borrow from `program` and `arguments`, which must stay unchanged until execv.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) throw Failure(std::string("fork failed: ") + std::strerror(errno));
    if (pid == 0) {
        // Child: only async-signal-safe calls from here on.
        int out = open(process.stdoutPath.c_str(), O_WRONLY | O_TRUNC);
        int err = open(process.stderrPath.c_str(), O_WRONLY | O_TRUNC);
        int in = open("/dev/null", O_RDONLY);
        // Status 126 means that the child could not set up its streams or folder, 127 below that
        // the program could not be executed.
        if (out < 0 || err < 0 || in < 0 || chdir(folder.c_str()) != 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(program.c_str(), argv.data());
        // execv returns only on failure. Descriptor 2 is the stderr log by now, so
        // errorsForMessage() shows this text; the 1 taken off leaves out the terminating zero.
        const char message[] = "robot: exec failed\n";
        ssize_t ignored = write(2, message, sizeof message - 1);
        (void)ignored;
        _exit(127);
    }
    process.pid = pid;
    return process;
}

bool isRunning(Process& process) { return !reap(process, false); }

int waitExit(Process& process) {
    auto end = std::chrono::steady_clock::now() + deadline();
    // Polls without blocking so that the deadline can be kept. The process is checked before the
    // clock, so one that has just ended is not reported as late.
    while (!reap(process, false)) {
        if (std::chrono::steady_clock::now() >= end)
            throw Failure("timed out after " + std::to_string(deadline().count() / 1000) + " s waiting for " +
                          process.name + " (pid " + std::to_string(process.pid) + ") to exit");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return process.status;
}

std::string output(const Process& process) { return readFile(process.stdoutPath); }
std::string errors(const Process& process) { return readFile(process.stderrPath); }

std::string errorsForMessage(const Process& process) {
    // Trailing blanks and line ends go first, so a stderr of nothing but newlines reads as
    // "nothing on stderr".
    std::string text = errors(process);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text.empty() ? "nothing on stderr" : "its stderr: " + text;
}

std::chrono::milliseconds cpuTime(const Process& process) {
    std::string stat = readFile("/proc/" + std::to_string(process.pid) + "/stat");
    // The command name in parentheses may hold blanks; the fields after it count
    // from 3 (the state), utime and stime being the 14th and 15th.
    size_t name = stat.rfind(')');
    if (process.exited || name == std::string::npos)
        throw Failure("cannot read the processor time of " + process.name + ": it is not running");
    std::istringstream fields(stat.substr(name + 1));
    std::string skipped;
    // Skips the eleven fields 3 to 13, so the next two read are utime and stime.
    for (int field = 3; field < 14; ++field) fields >> skipped;
    long long user = 0, system = 0;
    if (!(fields >> user >> system)) throw Failure("cannot read the processor time of " + process.name);
    // Multiplying before dividing keeps the fraction of a second: at 100 ticks a second, 25 ticks
    // give 250 ms and not 0.
    return std::chrono::milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK));
}

}   // namespace robot
