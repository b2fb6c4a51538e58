# The two commands of the README: `make run` and `make test`; CI also runs `make test-sanitize`.
BUILD := build
SANITIZE_BUILD := build-asan
JOBS := $(shell nproc)
# The test suites the sanitizer build runs: the file readers, the journal and saves, the imports
# and the fuzz corpora.
SANITIZE_SUITES := Fuzz Bmp BmpFile DamagedFiles DamagedLeagueGame DraftFile FilePieces FilesAndFolders \
	HeldFile LeagueSave SaveKill LeagueNews TeamNews LeagueFolder LoadLeagueTest NamePoolFile ParkFile \
	PlayerFile RecordBookFile ScheduleFile TeamRecordFile TextPage TradeFile InjuryTable StatsDatabase \
	StatsDatabaseLoad GameImport GameExchangeFile ImportedFeats ImportedRecords TeamExchange \
	TeamExchangeBox PlayerImports HistoricLeague
EMPTY :=
SANITIZE_TESTS := ^($(subst $(EMPTY) $(EMPTY),|,$(strip $(SANITIZE_SUITES))))\.

.PHONY: all deps configure build run test test-sanitize clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/program && ./quav

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# AddressSanitizer and UndefinedBehaviorSanitizer over SANITIZE_TESTS, in a build folder of their
# own; only what those tests run is built.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DQUAV_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target rules_tests unit_tests fuzz_corpora
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) -R '$(SANITIZE_TESTS)'

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
