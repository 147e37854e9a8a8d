#include "run_program.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the descriptor's other status flags and adds O_NONBLOCK, so reads and writes in the poll
// loops give EAGAIN instead of blocking.
void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// In the child: working directory, environment, default signal handling, then
// the program itself. Does not return.
[[noreturn]] void execProgram(const std::string& path, const RunOptions& options) {
    // runProgram sets SIGPIPE to SIG_IGN in the parent and an ignored disposition survives exec,
    // so it is put back here and the program dies of a broken pipe as it would at a shell.
    signal(SIGPIPE, SIG_DFL);
    // The two exit statuses tell the cases apart: 126 when the working directory cannot be
    // entered, 127 when exec itself fails.
    if (!options.workDir.empty() && chdir(options.workDir.c_str()) != 0) {
        _exit(126);
    }
    for (const std::string& entry : options.env) {
        putenv(const_cast<char*>(entry.c_str()));
    }
#ifndef __SANITIZE_ADDRESS__
    // The limit is in bytes, so MiB are shifted left by 20: 256 MiB gives 268435456. Soft and hard
    // limits are set alike, so the program cannot raise its own.
    if (options.memoryLimitMiB > 0) {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(options.memoryLimitMiB) << 20;
        setrlimit(RLIMIT_AS, &limit);
    }
#endif
    // The program gets its path as its only argument, argv[0]; execl returns only on failure.
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Zero means the deadline has passed, and the same value serves as a poll time-out.
int remainingMs(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// Only one of the two macros holds for a status, so the other output keeps the caller's default
// (-1 or 0).
void recordStatus(int status, int& exitStatus, int& sig) {
    if (WIFEXITED(status)) exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) sig = WTERMSIG(status);
}

}  // namespace

// For example a name without a slash becomes SUITE_BIN_DIR followed by "/" and the name;
// SUITE_BIN_DIR comes from the build.
std::string programPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return std::string(SUITE_BIN_DIR) + "/" + name;
}

// The usual install directories are tried in turn and the first readable file wins.
std::string frozenClockLibrary() {
    for (const char* path : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                             "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
                             "/usr/lib/faketime/libfaketime.so.1"}) {
        if (access(path, R_OK) == 0) return path;
    }
    return "";
}

std::time_t frozenClockTime(const std::string& when) {
    // Read as libfaketime reads it: local time, daylight saving left to mktime.
    std::tm moment{};
    strptime(when.c_str(), "%Y-%m-%d %H:%M:%S", &moment);
    moment.tm_isdst = -1;
    return std::mktime(&moment);
}

// options arrives by value, so the caller's copy keeps no frozen clock.
RunOptions withFrozenClock(RunOptions options, const std::string& when) {
    options.env.push_back("LD_PRELOAD=" + frozenClockLibrary());
    options.env.push_back("FAKETIME=" + when);  // no leading @: the clock stands still
    // The sanitizers' runtime wants to come first among the libraries; the
    // preloaded clock comes before it.
    options.env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    return options;
}

RunResult runProgram(const std::string& name, const std::string& input, const RunOptions& options) {
    // With SIGPIPE ignored, a write to a pipe whose reader has gone fails with EPIPE instead of
    // killing the test; the write branch below then stops feeding input.
    signal(SIGPIPE, SIG_IGN);  // a program may end before it has read all its input
    const std::string path = programPath(name);
    // Both files are opened before fork, so an open failure throws before any pipe or child
    // exists; O_CLOEXEC drops the originals at exec while the dup2 copies stay.
    int inFile = -1, outFile = -1;
    if (!options.stdinPath.empty() && (inFile = open(options.stdinPath.c_str(), O_RDONLY | O_CLOEXEC)) < 0)
        throw std::runtime_error("cannot open " + options.stdinPath);
    if (!options.stdoutPath.empty() &&
        (outFile = open(options.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) < 0)
        throw std::runtime_error("cannot open " + options.stdoutPath);

    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    // Every pipe end is closed after dup2; a leftover copy of out[1] or err[1] in the program
    // would keep the parent from ever seeing end of file.
    if (pid == 0) {
        dup2(inFile >= 0 ? inFile : in[0], STDIN_FILENO);
        dup2(outFile >= 0 ? outFile : out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        execProgram(path, options);
    }
    // The parent closes the child's ends for the same reason: otherwise reads would never return 0
    // and the loop would run to the deadline.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    for (int fd : {inFile, outFile}) {
        if (fd >= 0) close(fd);
    }
    setNonBlocking(in[1]);
    setNonBlocking(out[0]);
    setNonBlocking(err[0]);

    RunResult result;
    // For example 20 seconds gives 20000 ms and 0.5 gives 500.
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(options.timeoutSeconds * 1000));
    std::size_t written = 0;
    int inFd = in[1];
    // With no input, or standard input from a file, the write end closes at once so the program
    // reads end of file immediately.
    if (input.empty() || inFile >= 0) {
        close(inFd);
        inFd = -1;
    }
    int outFd = out[0], errFd = err[0];
    // Input is written only as poll reports room, between reads, so a program that prints much
    // before reading all its input cannot leave both sides blocked.
    while (outFd >= 0 || errFd >= 0) {
        int wait = remainingMs(deadline);
        if (wait == 0) {
            result.timedOut = true;
            break;
        }
        // The array is rebuilt each pass from the descriptors still open, at most three, so a
        // closed one drops out of the wait.
        pollfd fds[3];
        int count = 0;
        if (inFd >= 0) fds[count++] = {inFd, POLLOUT, 0};
        if (outFd >= 0) fds[count++] = {outFd, POLLIN, 0};
        if (errFd >= 0) fds[count++] = {errFd, POLLIN, 0};
        // An interrupted poll is retried with a fresh wait; any other error ends the loop as if
        // the output were done.
        if (poll(fds, count, wait) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < count; ++i) {
            if (fds[i].revents == 0) continue;
            int fd = fds[i].fd;
            // A short write only advances written; for example 100000 bytes may go in as 65536 on
            // one pass and the rest on a later one. The pipe closes after the last byte, which is
            // the program's end of file, or on an error such as EPIPE.
            if (fd == inFd) {
                ssize_t n = write(inFd, input.data() + written, input.size() - written);
                if (n > 0) written += static_cast<std::size_t>(n);
                if ((n < 0 && errno != EAGAIN) || written == input.size()) {
                    close(inFd);
                    inFd = -1;
                }
                continue;
            }
            // A hang-up can arrive without POLLIN; read then returns 0 and the descriptor is
            // closed like any end of file.
            char buf[65536];
            ssize_t n = read(fd, buf, sizeof buf);
            if (n > 0) {
                (fd == outFd ? result.out : result.err).append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EAGAIN) {
                close(fd);
                (fd == outFd ? outFd : errFd) = -1;
            }
        }
    }
    // Descriptors left open here are those the time-out or a poll error left behind.
    for (int fd : {inFd, outFd, errFd}) {
        if (fd >= 0) close(fd);
    }

    int status = 0;
    // After a time-out the program is killed and reaped without recording its status, so
    // exitStatus stays -1 and signal 0.
    if (result.timedOut) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return result;
    }
    // Both output pipes are closed; the program is ending or has ended.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (remainingMs(deadline) == 0) {
            result.timedOut = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return result;
        }
        usleep(1000);
    }
    recordStatus(status, result.exitStatus, result.signal);
    return result;
}

namespace {

// The whole termios is compared as raw bytes; an empty vector means the settings could not be
// read.
std::vector<unsigned char> terminalSettings(int fd) {
    termios t;
    std::memset(&t, 0, sizeof t);  // the padding compares equal too
    if (tcgetattr(fd, &t) != 0) return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(&t);
    return std::vector<unsigned char>(bytes, bytes + sizeof t);
}

}  // namespace

// Probes by opening, granting, unlocking and naming a master and then closing it; no process is
// started.
bool TerminalSession::available() {
    int fd = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd < 0) return false;
    bool ok = grantpt(fd) == 0 && unlockpt(fd) == 0 && ptsname(fd) != nullptr;
    close(fd);
    return ok;
}

// Each early return leaves pid_ at -1, so started() reports false; the destructor closes whatever
// was opened.
TerminalSession::TerminalSession(const std::string& name, const RunOptions& options) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    const char* slaveName = ptsname(master_);
    if (slaveName == nullptr) return;
    const std::string slavePath = slaveName;
    // Held open by the test, so that the settings can be read after the run.
    slave_ = open(slavePath.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0) return;
    // The snapshot is taken before the program can touch the terminal.
    before_ = terminalSettings(slave_);
    const std::string path = programPath(name);
    int jobPipe[2];
    if (pipe(jobPipe) != 0) return;

    pid_t pid = fork();
    if (pid < 0) return;
    if (pid == 0) {
        // A stand-in for the user's shell: the session leader, whose
        // terminal this is, runs the program as its foreground job in a
        // process group of its own, so that the program can be stopped
        // with Ctrl-Z as at a real shell, and waits for it.
        close(jobPipe[0]);
        close(master_);
        close(slave_);
        // setsid makes a new session with no controlling terminal, so the next open of the slave
        // without O_NOCTTY makes it this session's terminal.
        setsid();
        int fd = open(slavePath.c_str(), O_RDWR);  // becomes the controlling terminal
        if (fd < 0) _exit(126);
        signal(SIGTTOU, SIG_IGN);  // handing the terminal to the job from outside it
        pid_t job = fork();
        if (job < 0) _exit(126);
        if (job == 0) {
            close(jobPipe[1]);
            // Both the job and its parent set the group and the foreground, so whichever runs
            // first, the job owns the terminal before exec.
            setpgid(0, 0);
            tcsetpgrp(fd, getpid());
            // The program itself gets default SIGTTOU handling, as under a real shell.
            signal(SIGTTOU, SIG_DFL);
            dup2(fd, STDIN_FILENO);
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            if (fd > STDERR_FILENO) close(fd);
            execProgram(path, options);
        }
        setpgid(job, job);
        tcsetpgrp(fd, job);
        // The test learns the job from here; a job it cannot know is not left running.
        if (write(jobPipe[1], &job, sizeof job) != static_cast<ssize_t>(sizeof job)) kill(job, SIGKILL);
        close(jobPipe[1]);
        int status = 0;
        // The wait is retried only when interrupted by a signal.
        while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
        }
        // The shell's status mirrors the job's: a job killed by signal 9 gives 137, as a shell
        // reports it.
        _exit(WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status));
    }
    pid_ = pid;
    close(jobPipe[1]);
    pid_t job = -1;
    // This read blocks until the shell sends the pid or closes the pipe; a short read leaves job_
    // at -1, and stopped and resume then do nothing to the job.
    if (read(jobPipe[0], &job, sizeof job) == sizeof job) job_ = job;
    close(jobPipe[0]);
    // Non-blocking, so readAvailable drains until EAGAIN and type can interleave reading when the
    // input queue is full.
    setNonBlocking(master_);
}

TerminalSession::~TerminalSession() {
    // Only while the shell has not been reaped: the job's whole group goes first (negative pid),
    // then the shell, which is then reaped.
    if (pid_ > 0 && exitStatus_ < 0) {
        if (job_ > 0) kill(-job_, SIGKILL);
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
}

bool TerminalSession::waitForSettingsChanged(double seconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    // Output is drained every few milliseconds meanwhile, so the program is not held up by a full
    // terminal buffer.
    while (settingsUnchanged()) {
        if (remainingMs(deadline) == 0) return false;
        readAvailable(5);
    }
    return true;
}

bool TerminalSession::stopped() const {
    if (job_ <= 0) return false;
    // The state field follows the name in parentheses, and rfind is used because the name may
    // itself hold ") "; 'T' is stopped. An unreadable file gives an empty line and false.
    std::ifstream stat("/proc/" + std::to_string(job_) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t end = line.rfind(") ");  // the state follows the parenthesised name
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'T';
}

bool TerminalSession::waitForStop(double seconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (!stopped()) {
        if (remainingMs(deadline) == 0) return false;
        readAvailable(10);
    }
    return true;
}

void TerminalSession::resume() {
    // As a shell does: its own settings back on the terminal, then the job
    // continued.
    if (!before_.empty()) {
        // The settings go back on the slave at once, then SIGCONT goes to the whole process group.
        termios t;
        std::memcpy(&t, before_.data(), sizeof t);
        tcsetattr(slave_, TCSANOW, &t);
    }
    if (job_ > 0) kill(-job_, SIGCONT);
}

std::string TerminalSession::pendingInput() {
    termios saved;
    if (tcgetattr(slave_, &saved) != 0) return "";
    termios now = saved;
    // With ICANON off and VMIN and VTIME at 0, each read returns at once with what is queued and 0
    // when nothing is left; the saved settings go back afterwards. Bytes read here are gone from
    // the terminal.
    now.c_lflag &= static_cast<tcflag_t>(~ICANON);  // a line not yet ended counts too
    now.c_cc[VMIN] = 0;
    now.c_cc[VTIME] = 0;
    tcsetattr(slave_, TCSANOW, &now);
    std::string pending;
    char buf[256];
    ssize_t n;
    while ((n = read(slave_, buf, sizeof buf)) > 0) pending.append(buf, static_cast<std::size_t>(n));
    tcsetattr(slave_, TCSANOW, &saved);
    return pending;
}

void TerminalSession::readAvailable(int timeoutMs) {
    pollfd fd{master_, POLLIN, 0};
    // Waits up to timeoutMs for data, then drains until read fails with EAGAIN or returns 0; a
    // time-out of 0 only checks.
    if (poll(&fd, 1, timeoutMs) <= 0) return;
    char buf[4096];
    ssize_t n;
    while ((n = read(master_, buf, sizeof buf)) > 0) output_.append(buf, static_cast<std::size_t>(n));
}

bool TerminalSession::waitFor(const std::string& text, double seconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    // The whole output is searched, so text shown before the call counts. Waits go in slices of at
    // most 50 ms: 120 ms left gives 50, 50, then 20.
    while (output_.find(text) == std::string::npos) {
        int wait = remainingMs(deadline);
        if (wait == 0) return false;
        readAvailable(wait < 50 ? wait : 50);
    }
    return true;
}

void TerminalSession::type(const std::string& keys) {
    std::size_t done = 0;
    while (done < keys.size()) {
        ssize_t n = write(master_, keys.data() + done, keys.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (errno != EAGAIN && errno != EINTR) {
            return;
        } else {
            readAvailable(10);
        }
    }
}

bool TerminalSession::running() {
    // Once the shell is reaped its status is kept, and later calls answer from it without waiting
    // on the pid again.
    if (pid_ <= 0 || exitStatus_ >= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    int sig = 0;
    recordStatus(status, exitStatus_, sig);
    // The shell already turns a signal ending the job into 128 plus its number; this covers a
    // signal ending the shell itself.
    if (sig != 0) exitStatus_ = 128 + sig;
    return false;
}

bool TerminalSession::waitForExit(double seconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (running()) {
        if (remainingMs(deadline) == 0) return false;
        readAvailable(20);
    }
    // One last drain picks up output written just before the exit.
    readAvailable(0);
    return true;
}

bool TerminalSession::settingsUnchanged() const {
    // Settings that could not be read before the run never count as unchanged.
    return !before_.empty() && terminalSettings(slave_) == before_;
}
