/* A disk that lags behind the network, for one program run: loaded with LD_PRELOAD, it holds
 * every pwrite64 into a file whose path contains VORLA_HELD_WRITES_MATCH for as long as the
 * file VORLA_HELD_WRITES_GATE exists, then writes. The writes themselves are the real ones; the
 * test decides when they happen by removing the gate. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static ssize_t (*real_pwrite64)(int, const void*, size_t, off_t);
/* The engine writes from several threads at once: the real function is looked up once. */
static pthread_once_t real_found = PTHREAD_ONCE_INIT;

static void find_real(void)
{
    real_pwrite64 = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite64");
}

static int is_held(int fd)
{
    const char* match = getenv("VORLA_HELD_WRITES_MATCH");
    char link[64];
    char path[4096];
    ssize_t n;
    if (!match || !*match)
        return 0;
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return 0;
    path[n] = '\0';
    return strstr(path, match) != NULL;
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off_t offset)
{
    const char* gate = getenv("VORLA_HELD_WRITES_GATE");
    pthread_once(&real_found, find_real);
    if (gate && is_held(fd)) {
        const struct timespec step = {0, 10 * 1000000L};
        while (access(gate, F_OK) == 0)
            nanosleep(&step, NULL);
    }
    return real_pwrite64(fd, buffer, count, offset);
}
