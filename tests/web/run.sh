#!/usr/bin/env bash
# The browser tests of the web build: tests/web/run.sh SITE [--bench] [TEST FILES...]
# (--profile: where the start's time goes, tests/web/profile.mjs.)
# Installs playwright-core (package-lock.json, npm ci) when missing, builds the bare SDL page when missing,
# serves SITE and the bare page on free ports of 127.0.0.1, runs the tests in headless Chromium (node's
# test runner) or, with --bench, the benchmarks; stops the servers; exits non-zero on any failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

usage() { echo "usage: tests/web/run.sh SITE [--bench|--profile] [TEST FILE...]" >&2; exit 2; }
[ $# -ge 1 ] || usage
site=$(cd "$1" 2>/dev/null && pwd) || { echo "run.sh: no site folder '$1'" >&2; exit 2; }
shift
bench=0
profile=0
files=()
for a in "$@"; do
    case "$a" in
        --bench) bench=1 ;;
        --profile) profile=1 ;;
        -h|--help) usage ;;
        *) files+=("$(cd "$(dirname "$a")" && pwd)/$(basename "$a")") ;;
    esac
done
[ -f "$site/index.html" ] || { echo "run.sh: $site has no index.html (build the site first)" >&2; exit 2; }

# playwright-core only, at the version the lock file names; it drives Debian's Chromium and never
# downloads a browser of its own.
if [ ! -f "$here/node_modules/playwright-core/package.json" ] ||
   ! cmp -s "$here/package-lock.json" "$here/node_modules/.package-lock.json.copy" 2>/dev/null; then
    (cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    cp "$here/package-lock.json" "$here/node_modules/.package-lock.json.copy"
fi

# The bare SDL page is the benchmarks' baseline; the tests do without it when it cannot be built.
bare="$root/build/web/bare"
if [ ! -f "$bare/index.html" ] || [ ! -f "$bare/bare.wasm" ] || [ "$here/bare/bare.c" -nt "$bare/bare.wasm" ] ||
   [ "$here/bare/index.html" -nt "$bare/index.html" ]; then
    if ! "$here/bare/build.sh" "$bare"; then
        if [ "$bench" = 1 ] || [ ! -f "$bare/bare.wasm" ]; then
            [ "$bench" = 1 ] && exit 1
            echo "run.sh: no bare SDL page (the tests do not need it)" >&2
        else
            echo "run.sh: the bare SDL page could not be rebuilt; the last one is served" >&2
        fi
    fi
fi

logs=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$logs"
}
trap cleanup EXIT

# Starts serve.py over a folder; its first line is the address, left in $address.
address=""
serve() {
    local dir=$1 name=$2 line="" i
    python3 "$root/tools/web/serve.py" "$dir" --port 0 >"$logs/$name.out" 2>"$logs/$name.err" &
    pids+=($!)
    for i in $(seq 1 200); do
        line=$(head -n 1 "$logs/$name.out" 2>/dev/null || true)
        if [ -n "$line" ]; then break; fi
        if ! kill -0 "${pids[-1]}" 2>/dev/null; then break; fi
        sleep 0.05
    done
    line=$(grep -o 'https\?://[^ ]*' <<<"$line" | head -n 1 || true)
    if [ -z "$line" ]; then
        echo "run.sh: serve.py printed no address for $dir:" >&2
        cat "$logs/$name.err" >&2
        exit 1
    fi
    address="${line%/}/"
}

serve "$site" site
ZEL_SITE_URL=$address
ZEL_BARE_URL=""
if [ -f "$bare/bare.wasm" ]; then
    serve "$bare" bare
    ZEL_BARE_URL=$address
fi
export ZEL_SITE_URL ZEL_BARE_URL ZEL_SITE="$site"
echo "site $ZEL_SITE_URL, bare page ${ZEL_BARE_URL:-none}"

cd "$here"
if [ "$profile" = 1 ]; then
    node profile.mjs
    exit $?
fi
if [ "$bench" = 1 ]; then
    node bench.mjs
    exit $?
fi

if [ ${#files[@]} -eq 0 ]; then
    files=("$here"/*.test.mjs)
fi
# Each test file has a browser of its own; a few side by side, fewer on a small machine
# (ZEL_WEB_TEST_JOBS=N to choose).
jobs=${ZEL_WEB_TEST_JOBS:-$(( $(nproc) / 2 ))}
[ "$jobs" -ge 1 ] || jobs=1
[ "$jobs" -le 4 ] || jobs=4
set +e
node --test --test-concurrency="$jobs" "${files[@]}"
status=$?
set -e
exit $status
