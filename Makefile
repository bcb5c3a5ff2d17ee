# Shortcuts for the scripts in scripts/. Each one installs the Debian packages
# that are missing first (through sudo unless run as root).

.PHONY: all run test test-sanitize test-install package fuzz bench deps clean

all:
	scripts/install-deps.sh --if-missing
	scripts/build.sh build

# Build and start the program.
run:
	scripts/run.sh

# Build and run every test, the end-to-end scenarios included.
test:
	scripts/test.sh

# The test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	scripts/test.sh --sanitize

# The Debian package build/kontira_<version>_<arch>.deb.
package:
	scripts/package.sh

# The package and the installed program checked: validators, lintian, and a
# scenario on an installed copy and on the package's contents.
test-install:
	scripts/test-install.sh

# Every fuzz target for a minute (scripts/fuzz.sh SECONDS for another time).
fuzz:
	scripts/fuzz.sh

# The benchmarks (speed ratios measured in one run).
bench: all
	build/bin/bench_loader
	build/bench/bench_editor
	build/bench/bench_trida
	QT_QPA_PLATFORM=offscreen build/bench/bench_archiv

deps:
	scripts/install-deps.sh

clean:
	rm -rf build build-sanitize build-fuzz
