// Writing and reading each kind of save file, at the sizes a long-played game reaches.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "services/save/DictionaryBinaryHelper.h"
#include "services/save/ListBinaryHelper.h"
#include "services/save/SaveDataCodec.h"

using namespace services;

namespace {

// A folder of the run's own, removed at exit.
struct BenchFolder {
  // The process id in the name keeps two runs at the same time out of each other's files.
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("upward-bench-saves-" + std::to_string(::getpid()));
  BenchFolder() { std::filesystem::create_directories(path); }
  ~BenchFolder() {
    // The overload taking an error code reports a failed removal there instead of throwing out of
    // a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

std::filesystem::path benchFile(const char* name) {
  // Made on the first call and shared by all later ones, so the folder exists before any path is
  // handed out and is removed when the program exits normally.
  static const BenchFolder folder;
  return folder.path / name;
}

std::string entityId(int i) { return "forest_DiscoveredEntity" + std::to_string(i); }

void DictionaryStringBool(benchmark::State& state) {
  StringBoolMap map;
  // Every third value is false (0, 3, 6, 9 for ten entries), so both values get written.
  for (int i = 0; i < state.range(0); ++i) map.set(entityId(i), i % 3 != 0);
  auto file = benchFile("bool.dat");
  for (auto _ : state) {
    // Each pass overwrites the same file and reads it back, so the figure is for the pair and the
    // file does not grow from pass to pass.
    DictionaryBinaryHelper::WriteStringBool(map, file);
    benchmark::DoNotOptimize(DictionaryBinaryHelper::ReadStringBool(file));
  }
}
// The argument is the number of entries, read through state.range(0); each size is reported
// separately.
BENCHMARK(DictionaryStringBool)->Arg(10)->Arg(500);

void DictionaryStringInt(benchmark::State& state) {
  StringIntMap map;
  for (int i = 0; i < state.range(0); ++i) map.set(entityId(i), i * 37);
  auto file = benchFile("int.dat");
  for (auto _ : state) {
    DictionaryBinaryHelper::WriteStringInt(map, file);
    benchmark::DoNotOptimize(DictionaryBinaryHelper::ReadStringInt(file));
  }
}
BENCHMARK(DictionaryStringInt)->Arg(3)->Arg(500);

// The keys differ but all entries share one value, so only the key varies in length.
void DictionaryStringString(benchmark::State& state) {
  StringStringMap map;
  for (int i = 0; i < state.range(0); ++i) map.set(entityId(i), "forest_GoblinChief");
  auto file = benchFile("string.dat");
  for (auto _ : state) {
    DictionaryBinaryHelper::WriteStringString(map, file);
    benchmark::DoNotOptimize(DictionaryBinaryHelper::ReadStringString(file));
  }
}
BENCHMARK(DictionaryStringString)->Arg(3)->Arg(500);

void List(benchmark::State& state) {
  StringList list;
  for (int i = 0; i < state.range(0); ++i) list.add(entityId(i));
  auto file = benchFile("list.dat");
  for (auto _ : state) {
    ListBinaryHelper::WriteList(list, file);
    benchmark::DoNotOptimize(ListBinaryHelper::ReadList(file));
  }
}
BENCHMARK(List)->Arg(15)->Arg(500);

void MainSave(benchmark::State& state) {
  // One fixed record is used throughout, so unlike the maps and lists this benchmark takes no
  // size.
  SaveData data{123456, "village_FireMage", 638000000000000000, 2};
  auto file = benchFile("main.dat");
  for (auto _ : state) {
    SaveDataCodec::Write(data, file);
    benchmark::DoNotOptimize(SaveDataCodec::Read(file));
  }
}
BENCHMARK(MainSave);

// Reading alone: what a launch pays for each file.
void ListReadOnly(benchmark::State& state) {
  StringList list;
  for (int i = 0; i < state.range(0); ++i) list.add(entityId(i));
  auto file = benchFile("list-read.dat");
  // Written once before the loop, so only the reading is timed. The file has its own name, apart
  // from the one List rewrites.
  ListBinaryHelper::WriteList(list, file);
  for (auto _ : state) benchmark::DoNotOptimize(ListBinaryHelper::ReadList(file));
}
// The larger size is 200 times the smaller, which shows how reading time grows with the number of
// entries.
BENCHMARK(ListReadOnly)->Arg(500)->Arg(100000);

}  // namespace
