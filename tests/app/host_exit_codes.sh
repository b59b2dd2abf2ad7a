#!/bin/bash
# The headless host's exit codes and the lines it prints for the player, on real data folders:
# 0 played, 1 the last save failed, 2 the game could not start.
# usage: host_exit_codes.sh KETTLEWOOD CONTENT_DIR
set -u
bin=$(realpath "$1")
content=$(realpath "$2")
work=$(mktemp -d /tmp/kw-host-XXXXXX)
immutable=""
cleanup() {
    [ -n "$immutable" ] && chattr -i "$immutable" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# A host that wrongly writes to a relative folder writes in here, not in the source tree.
cd "$work" || exit 1
failures=0

fail() {
    echo "FAIL: $1"
    echo "--- stderr:"; cat "$work/err"
    failures=$((failures + 1))
}

# run NAME EXPECTED_CODE COMMAND...: runs with stdout and stderr in $work/out and $work/err.
run() {
    local name=$1 expected=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    local code=$?
    if [ "$code" -ne "$expected" ]; then
        fail "$name: exit $code, expected $expected"
        return 1
    fi
    if grep -q "terminate called\|Aborted" "$work/err"; then
        fail "$name: aborted"
        return 1
    fi
    return 0
}

expect_err() {
    grep -qF -- "$2" "$work/err" || fail "$1: stderr lacks '$2'"
}

play() {
    "$bin" --content "$content" --days 1 "$@"
}

# A normal run, which also leaves a settings file for the cases below.
if ! run "fresh folder" 0 play --data-dir "$work/ok"; then
    exit 1
fi
grep -q "played 1 day(s)" "$work/out" || fail "fresh folder: no summary line"
[ -s "$work/err" ] && fail "fresh folder: stderr is not empty"

# A second game on a held folder.
if command -v flock >/dev/null; then
    if run "folder in use" 2 flock "$work/ok/lock" "$bin" --content "$content" --days 1 --data-dir "$work/ok"; then
        expect_err "folder in use" "kettlewood: the data folder $work/ok is in use by another game"
    fi
else
    echo "skipped: folder in use (no flock command)"
fi

# No folder to default to.
for case in "env -u HOME -u XDG_DATA_HOME" "env -u XDG_DATA_HOME HOME=relative/home XDG_DATA_HOME=relative/xdg"; do
    if run "no home ($case)" 2 $case "$bin" --content "$content" --days 1; then
        expect_err "no home ($case)" "kettlewood: no data folder"
        expect_err "no home ($case)" "--data-dir"
        [ "$(wc -l <"$work/err")" -eq 1 ] || fail "no home ($case): not one line"
    fi
done

# A damaged settings file is kept and the player is told where.
mkdir -p "$work/damaged"
head -c 4096 /dev/urandom >"$work/damaged/settings.db"
if run "damaged file" 0 play --data-dir "$work/damaged"; then
    expect_err "damaged file" "kettlewood: a damaged settings file was kept at $work/damaged/settings.db.damaged-"
    kept=$(ls -d "$work"/damaged/settings.db.damaged-*/settings.db 2>/dev/null)
    [ -n "$kept" ] || fail "damaged file: no kept copy"
fi

# A damaged row is kept aside in the file, and the player is told how many.
if command -v sqlite3 >/dev/null; then
    cp -r "$work/ok" "$work/row"
    sqlite3 "$work/row/settings.db" "INSERT INTO settings VALUES ('broken', 1, 'not a number', NULL, NULL)"
    if run "damaged row" 0 play --data-dir "$work/row"; then
        expect_err "damaged row" "saved entry could not be read; its text was kept in $work/row/settings.db (table damaged_entries)"
        [ "$(sqlite3 "$work/row/settings.db" "SELECT COUNT(*) FROM damaged_entries WHERE key = 'broken'")" = 1 ] ||
            fail "damaged row: not in damaged_entries"
    fi
else
    echo "skipped: damaged row (no sqlite3 command)"
fi

# A settings file that cannot be written is refused at start.
mkdir -p "$work/readonly"
cp "$work/ok/settings.db" "$work/readonly/settings.db"
if [ "$(id -u)" -ne 0 ]; then
    chmod a-w "$work/readonly/settings.db" && readonly_ready=1
elif chattr +i "$work/readonly/settings.db" 2>/dev/null; then
    # Permissions do not stop root; the immutable attribute does.
    immutable="$work/readonly/settings.db"
    readonly_ready=1
fi
if [ -n "${readonly_ready:-}" ]; then
    if run "read-only file" 2 play --data-dir "$work/readonly"; then
        expect_err "read-only file" "$work/readonly/settings.db can only be read"
    fi
else
    echo "skipped: read-only file (cannot make a file read-only here)"
fi

# Saves that fail from some point on (files may not grow: a full disk) end with exit 1 and one
# line the first time, not with the summary.
cp -r "$work/ok" "$work/full"
size_kib=$(($(stat -c %s "$work/full/settings.db") / 1024))
[ "$size_kib" -lt 32 ] && size_kib=32
limit=$((size_kib + 16))
if run "full disk" 1 bash -c "trap '' XFSZ; ulimit -f $limit; exec \"\$0\" \"\$@\"" "$bin" --content "$content" \
    --days 1 --data-dir "$work/full"; then
    expect_err "full disk" "kettlewood: your progress could not be saved to $work/full/settings.db:"
    [ "$(grep -c "could not be saved" "$work/err")" -eq 1 ] || fail "full disk: not told exactly once"
    grep -q "played 1 day(s)" "$work/out" && fail "full disk: summary printed"
fi

[ "$failures" -eq 0 ] && echo "all host cases passed"
exit $((failures > 0))
