# Sourced by the run and test scripts: what Qt WebEngine needs on a machine without a desktop.
# Chromium refuses to run as root with its sandbox on; ordinary users keep the sandbox.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
