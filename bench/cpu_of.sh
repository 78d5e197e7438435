# Sourced by the shell benchmarks.
# cpu_of COMMAND...: prints the processor seconds (user + system, children
# included) of one run of the command; the status is the command's (0, or
# 1 when it failed).
cpu_of() {
  python3 - "$@" <<'PY'
import os, subprocess, sys
p = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, status, ru = os.wait4(p.pid, 0)
print("%.3f" % (ru.ru_utime + ru.ru_stime))
sys.exit(0 if status == 0 else 1)
PY
}
