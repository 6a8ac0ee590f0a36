#include "engine/sdl/sdl_voices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/log.h"

namespace engine {

bool SdlVoices::stream_music_asked() {
  const char* asked = std::getenv("VRINDLA_STREAM_MUSIC");
  return asked && std::string(asked) == "1";
}

SdlVoices::SdlVoices(bool stream_music) : stream_music_(stream_music) {
  // 2048 samples a buffer: the mixer wakes 21 times a second (a still screen costs its
  // music little) and a tap is heard within 46 ms.
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, 1, 2048) != 0) {
    log_line(std::string("Sound output failed: ") + Mix_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(channel_count);
  open_ = true;
}

SdlVoices::~SdlVoices() {
  if (!open_) return;
  end_stream();
  Mix_HaltChannel(-1);
  for (auto& [k, r] : pitched_) Mix_FreeChunk(r.chunk);
  for (auto& [k, c] : decoded_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
}

Mix_Chunk* SdlVoices::chunk_for(const std::string& file, float pitch) {
  auto found = decoded_.find(file);
  Mix_Chunk* base = nullptr;
  if (found != decoded_.end()) {
    base = found->second;
  } else {
    base = Mix_LoadWAV(file.c_str());  // decoded to the output's mono format
    if (!base) log_line("Clip failed: " + file + ": " + Mix_GetError());
    decoded_[file] = base;
  }
  int hundredths = static_cast<int>(std::lround(pitch * 100));
  if (!base || hundredths == 100) return base;
  auto key = std::make_pair(file, hundredths);
  auto cached = pitched_.find(key);
  if (cached != pitched_.end()) return cached->second.chunk;

  Resampled r;
  r.bytes = resample(base->abuf, base->alen, static_cast<float>(hundredths) / 100.0f);
  if (!r.bytes.empty()) r.chunk = Mix_QuickLoad_RAW(r.bytes.data(), static_cast<Uint32>(r.bytes.size()));
  Mix_Chunk* chunk = r.chunk ? r.chunk : base;
  pitched_.emplace(key, std::move(r));
  return chunk;
}

std::vector<Uint8> SdlVoices::resample(const Uint8* samples, std::size_t bytes, float pitch) {
  // Treat the samples as if recorded at rate*pitch and convert to rate: a higher pitch
  // gives fewer samples, so the clip plays faster and higher.
  std::vector<Uint8> out;
  int from = static_cast<int>(std::lround(rate * static_cast<double>(pitch)));
  if (from <= 0 || bytes == 0) return out;
  if (SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, from, AUDIO_S16SYS, 1, rate)) {
    SDL_AudioStreamPut(stream, samples, static_cast<int>(bytes));
    SDL_AudioStreamFlush(stream);
    out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    out.resize(static_cast<std::size_t>(std::max(0, got)));
    SDL_FreeAudioStream(stream);
  }
  return out;
}

bool SdlVoices::streams(const std::string& file) {
  auto known = streamed_.find(file);
  if (known != streamed_.end()) return known->second;
  std::error_code ec;
  auto bytes = std::filesystem::file_size(file, ec);
  return streamed_[file] = !ec && bytes >= static_cast<std::uintmax_t>(stream_from_bytes);
}

int SdlVoices::start_stream(const std::string& file, bool loop, float volume) {
  end_stream();
  stream_ = Mix_LoadMUS(file.c_str());
  if (!stream_) {
    log_line("Clip failed: " + file + ": " + Mix_GetError());
    return -1;
  }
  Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayMusic(stream_, loop ? -1 : 0) != 0) {
    end_stream();
    return -1;
  }
  return stream_channel | (++generation_[stream_channel] << 8);
}

void SdlVoices::end_stream() {
  if (!stream_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(stream_);
  stream_ = nullptr;
  ++generation_[stream_channel];  // its voice is over
}

int SdlVoices::start(const std::string& file, bool loop, float volume, float pitch) {
  if (!open_) return -1;
  const bool stream_busy = stream_ && Mix_PlayingMusic();
  if (stream_music_ && std::lround(pitch * 100) == 100 && !stream_busy && streams(file))
    return start_stream(file, loop, volume);
  Mix_Chunk* chunk = chunk_for(file, pitch);
  if (!chunk) return -1;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= channel_count) return -1;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  return channel | (++generation_[channel] << 8);
}

void SdlVoices::release_unused() {
  if (!open_) return;
  if (stream_ && !Mix_PlayingMusic()) end_stream();
  std::set<const Mix_Chunk*> playing;
  for (int c = 0; c < channel_count; ++c)
    if (Mix_Playing(c)) playing.insert(Mix_GetChunk(c));
  for (auto it = pitched_.begin(); it != pitched_.end();) {
    if (it->second.chunk && !playing.count(it->second.chunk)) {
      Mix_FreeChunk(it->second.chunk);
      it = pitched_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = decoded_.begin(); it != decoded_.end();) {
    // A pitched copy still playing owns its samples; its source may go.
    if (it->second && !playing.count(it->second)) {
      Mix_FreeChunk(it->second);
      it = decoded_.erase(it);
    } else {
      ++it;
    }
  }
}

int SdlVoices::channel_of(int voice) const {
  int channel = voice & 0xFF;
  if (voice < 0 || channel > stream_channel || (voice >> 8) != generation_[channel]) return -1;
  return channel;
}

void SdlVoices::stop(int voice) {
  int channel = channel_of(voice);
  if (channel == stream_channel) end_stream();
  else if (channel >= 0) Mix_HaltChannel(channel);
}

bool SdlVoices::playing(int voice) const {
  int channel = channel_of(voice);
  if (channel == stream_channel) return stream_ && Mix_PlayingMusic() != 0;
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlVoices::set_volume(int voice, float volume) {
  int channel = channel_of(voice);
  int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (channel == stream_channel) Mix_VolumeMusic(level);
  else if (channel >= 0) Mix_Volume(channel, level);
}

}  // namespace engine
