#!/bin/sh
# SPDX-License-Identifier: MIT
#
# fuzz/run.sh FUZZER BUILD_DIR [LIBFUZZER OPTIONS...]
#
# Runs the manifest fuzzer at the lowest priority with everything it writes under BUILD_DIR:
# new inputs in BUILD_DIR/corpus, its artifacts in BUILD_DIR/artifacts. Only a real finding (a
# crash, a sanitizer report, a leak, memory beyond the limit) is then moved into
# fuzz/regressions/, for the test suite to replay. A timeout is not one by itself: a busy
# machine reaches it too, so its input stays in BUILD_DIR/artifacts to be replayed by hand.
set -u

fuzzer=$1
build=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
regressions=$here/regressions
artifacts=$build/artifacts
mkdir -p "$build/corpus" "$artifacts" || exit 1

# A hang cannot hide under a minute an input; no load this machine sees comes near it.
nice -n 19 "$fuzzer" -timeout=60 -artifact_prefix="$artifacts/" "$@" \
  "$build/corpus" "$here/seeds" "$regressions"
status=$?

for artifact in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/oom-*; do
  [ -f "$artifact" ] || continue
  mv "$artifact" "$regressions/" || exit 1
  echo "fuzz: a finding, now in fuzz/regressions/$(basename "$artifact"):" \
    "name it for what it does and commit it with the fix" >&2
done
for artifact in "$artifacts"/timeout-* "$artifacts"/slow-unit-*; do
  [ -f "$artifact" ] || continue
  echo "fuzz: $artifact took too long; replay it alone" \
    "($fuzzer $artifact): only if it hangs there too, move it to fuzz/regressions/" >&2
done
exit $status
