#include "engine/sdl/sdl_voices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {
int mixer_level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

bool SdlVoices::stream_music_wanted() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  const char* asked = std::getenv("VRINDLA_STREAM_MUSIC");
  return !(asked && std::string(asked) == "0");
#endif
}

SdlVoices::SdlVoices(std::string music_folder, Uint32 quick_linger)
    : music_folder_(std::move(music_folder)), quick_linger_(quick_linger) {
  const Outputs outputs = outputs_of(SDL_GetCurrentAudioDriver());
  quick_failed_ = outputs != Outputs::two;
  // One output that is heard keeps the short buffer (a tap is heard within 46 ms).
  const int samples = outputs == Outputs::one_heard ? 2048 : long_buffer_samples;
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, 1, samples) != 0) {
    failure_ = std::string("Sound output failed: ") + Mix_GetError();
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(channel_count);
  Mix_QuerySpec(&mixer_spec_.rate, &mixer_spec_.format, &mixer_spec_.channels);
  open_ = true;
}

SdlVoices::~SdlVoices() {
  if (!open_) return;
  take_early();
  close_quick();
  if (hooked_) Mix_HookMusic(nullptr, nullptr);  // the sound thread is done with the plays when it returns
  for (auto& play : streams_) play.reset();
  Mix_HaltChannel(-1);
  for (auto& [k, r] : pitched_) Mix_FreeChunk(r.chunk);
  for (auto& [k, c] : decoded_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
}

void SdlVoices::decode_early(std::vector<std::string> files) {
  if (!open_ || files.empty() || early_.joinable()) return;
  early_files_ = std::move(files);
  // Mix_LoadWAV reads only the mixer's format, which stays as it is while the output is open.
  try {
    early_ = std::thread([this] {
      for (const std::string& file : early_files_) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        early_chunks_.emplace_back(chunk, chunk ? std::string() : std::string(Mix_GetError()));
      }
      // SDL frees a thread's own data (its error text) only for threads it started.
      SDL_TLSCleanup();
    });
  } catch (const std::system_error&) {
    early_files_.clear();  // no thread to be had: decoded when first played
  }
}

void SdlVoices::take_early() {
  if (!early_.joinable()) return;
  early_.join();
  for (std::size_t k = 0; k < early_files_.size() && k < early_chunks_.size(); ++k) {
    auto& [chunk, why] = early_chunks_[k];
    if (!chunk) log_line("Clip failed: " + early_files_[k] + ": " + why);
    if (!decoded_.emplace(early_files_[k], chunk).second && chunk) Mix_FreeChunk(chunk);
  }
  early_files_.clear();
  early_chunks_.clear();
}

Mix_Chunk* SdlVoices::chunk_for(const std::string& file, float pitch) {
  take_early();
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

bool SdlVoices::is_long(const std::string& file) {
  auto known = long_.find(file);
  if (known != long_.end()) return known->second;
  std::error_code ec;
  auto bytes = std::filesystem::file_size(file, ec);
  return long_[file] = !ec && bytes >= static_cast<std::uintmax_t>(long_from_bytes);
}

// A streamed play, or -1 for a clip that is missing or broken (as a whole decode fails),
// or not_streamed where it is to be decoded whole.
int SdlVoices::start_stream(const std::string& file, bool loop, float volume) {
  int slot = 0;
  while (slot < stream_slots && streams_[slot] && !streams_[slot]->over()) ++slot;
  if (slot == stream_slots) return not_streamed;
  auto found = music_.find(file);
  if (found == music_.end()) {
    std::string error;
    bool broken = false;
    auto music = DecodedMusic::open(file, music_folder_, mixer_spec_, error, broken);
    if (!music) {
      if (broken) {
        log_line("Clip failed: " + file + ": " + error);
        return -1;
      }
      log_line("Long clips are decoded whole: " + error);
      music_folder_.clear();
      return not_streamed;
    }
    found = music_.emplace(file, std::move(music)).first;
  }
  auto play = std::make_unique<MusicPlay>(*found->second, loop, mixer_level(volume));
  std::unique_ptr<MusicPlay> ended;  // freed once the sound thread can no longer be in it
  {
    std::lock_guard lock(streams_lock_);
    ended = std::move(streams_[slot]);
    streams_[slot] = std::move(play);
  }
  if (!hooked_) Mix_HookMusic(mix_streams, this), hooked_ = true;
  const int channel = stream_channel + slot;
  return channel | (++generation_[channel] << 8);
}

void SdlVoices::end_stream(int slot) {
  std::unique_ptr<MusicPlay> ended;
  {
    std::lock_guard lock(streams_lock_);
    ended = std::move(streams_[slot]);
  }
  ++generation_[stream_channel + slot];  // its voice is over
}

// The sound thread: the streamed plays go into the buffer before the channels are added.
void SdlVoices::mix_streams(void* self, Uint8* stream, int bytes) {
  auto& v = *static_cast<SdlVoices*>(self);
  std::lock_guard lock(v.streams_lock_);
  bool first = true;
  for (auto& play : v.streams_)
    if (play && !play->over()) play->mix(stream, bytes, first, v.mixer_spec_.format), first = false;
}

bool SdlVoices::is_streamed(int voice) {
  const int channel = voice & 0xFF;
  return voice >= 0 && channel >= stream_channel && channel < quick_first;
}

// SDL's drivers that open one output at a time, and those that nobody hears.
SdlVoices::Outputs SdlVoices::outputs_of(const char* driver) {
  const std::string name = driver ? driver : "";
  if (name == "dummy" || name == "disk") return Outputs::one_unheard;
  for (const char* two : {"pulseaudio", "pipewire", "alsa", "jack", "sndio", "dsp", "netbsd", "wasapi", "directsound",
                          "winmm", "coreaudio"})
    if (name == two) return Outputs::two;
  return Outputs::one_heard;  // a browser's, a phone's, and any not known here
}

int SdlVoices::start(const std::string& file, bool loop, float volume, float pitch) {
  if (!open_) return -1;
  const bool long_clip = is_long(file);
  if (!music_folder_.empty() && long_clip && std::lround(pitch * 100) == 100) {
    const int voice = start_stream(file, loop, volume);
    if (voice != not_streamed) return voice;
  }
  Mix_Chunk* chunk = chunk_for(file, pitch);
  if (!chunk) return -1;
  if (!long_clip && open_quick()) return start_quick(chunk, loop, mixer_level(volume));
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || channel >= channel_count) return -1;
  // Set up before it plays, so the mixer's thread never sees the channel half ready.
  Mix_Volume(channel, MIX_MAX_VOLUME);
  fades_[channel].to = fades_[channel].now = mixer_level(volume);
  Mix_UnregisterAllEffects(channel);  // the mixer drops them when a play ends; this makes sure
  Mix_RegisterEffect(channel, fade, nullptr, &fades_[channel]);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) return -1;
  return channel | (++generation_[channel] << 8);
}

void SdlVoices::fade(int, void* stream, int bytes, void* fade) {
  static_cast<Fade*>(fade)->apply(static_cast<Sint16*>(stream), bytes / 2);  // the mixer's format is 16-bit
}

bool SdlVoices::open_quick() {
  if (quick_device_ || quick_failed_) return quick_device_ != 0;
  // The format the mixer decodes clips to, so its chunks play here unchanged.
  int freq = rate, channels = 1;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&freq, &format, &channels);
  SDL_AudioSpec want{}, have{};
  want.freq = freq;
  want.format = format;
  want.channels = static_cast<Uint8>(channels);
  want.samples = quick_buffer_samples;
  want.callback = mix_quick;
  want.userdata = this;
  // Any other format of the device is converted to this one by SDL.
  quick_format_ = format;
  quick_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!quick_device_) {
    quick_failed_ = true;
    log_line(std::string("A second sound output would not open (") + SDL_GetError() +
             "): every clip plays through the first one, later after a tap");
    return false;
  }
  quick_last_heard_ = SDL_GetTicks();
  SDL_PauseAudioDevice(quick_device_, 0);
  return true;
}

void SdlVoices::close_quick() {
  if (!quick_device_) return;
  SDL_CloseAudioDevice(quick_device_);  // its thread has ended when this returns
  quick_device_ = 0;
  for (int k = 0; k < channel_count; ++k)
    if (quick_[k].chunk) quick_[k].chunk = nullptr, ++generation_[quick_first + k];
}

int SdlVoices::start_quick(const Mix_Chunk* chunk, bool loop, int volume) {
  SDL_LockAudioDevice(quick_device_);
  int free = 0;
  while (free < channel_count && quick_[free].chunk) ++free;
  if (free < channel_count) quick_[free] = QuickVoice{chunk, 0, volume, loop && chunk->alen > 0};
  quick_last_heard_ = SDL_GetTicks();
  SDL_UnlockAudioDevice(quick_device_);
  if (free == channel_count) return -1;
  const int channel = quick_first + free;
  return channel | (++generation_[channel] << 8);
}

// The quick output's thread: its voices summed as the mixer sums its channels.
void SdlVoices::mix_quick(void* self, Uint8* out, int bytes) {
  auto& v = *static_cast<SdlVoices*>(self);
  SDL_memset(out, 0, static_cast<std::size_t>(bytes));  // silence in every signed format
  bool heard = false;
  for (QuickVoice& q : v.quick_) {
    int filled = 0;
    while (q.chunk && filled < bytes) {
      const Uint32 n = std::min(q.chunk->alen - q.at, static_cast<Uint32>(bytes - filled));
      if (n > 0) SDL_MixAudioFormat(out + filled, q.chunk->abuf + q.at, v.quick_format_, n, q.volume);
      filled += static_cast<int>(n), q.at += n;
      heard = true;
      if (q.at >= q.chunk->alen) {
        if (q.loop) q.at = 0;
        else q.chunk = nullptr;
      }
    }
  }
  if (heard) v.quick_last_heard_ = SDL_GetTicks();
}

bool SdlVoices::quick_sounding() const {
  if (!quick_device_) return false;
  SDL_LockAudioDevice(quick_device_);
  bool any = false;
  for (const QuickVoice& q : quick_) any = any || q.chunk;
  SDL_UnlockAudioDevice(quick_device_);
  return any;
}

// Closing waits for the output's thread to finish its buffer (up to 23 ms): done while
// the screen rests, when no frame is waiting for it.
void SdlVoices::resting() {
  if (!quick_device_ || quick_sounding()) return;
  if (SDL_GetTicks() - quick_last_heard_.load() >= quick_linger_) close_quick();
}

void SdlVoices::release_unused() {
  if (!open_) return;
  for (int slot = 0; slot < stream_slots; ++slot)
    if (streams_[slot] && streams_[slot]->over()) end_stream(slot);
  std::set<const Mix_Chunk*> playing;
  for (int c = 0; c < channel_count; ++c)
    if (Mix_Playing(c)) playing.insert(Mix_GetChunk(c));
  if (quick_device_) {
    SDL_LockAudioDevice(quick_device_);
    for (const QuickVoice& q : quick_)
      if (q.chunk) playing.insert(q.chunk);
    SDL_UnlockAudioDevice(quick_device_);
  }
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
  if (voice < 0 || channel >= all_channels || (voice >> 8) != generation_[channel]) return -1;
  return channel;
}

void SdlVoices::stop(int voice) {
  int channel = channel_of(voice);
  if (channel >= stream_channel && channel < quick_first) {
    end_stream(channel - stream_channel);
  } else if (channel >= quick_first) {
    SDL_LockAudioDevice(quick_device_);
    quick_[channel - quick_first].chunk = nullptr;
    SDL_UnlockAudioDevice(quick_device_);
  } else if (channel >= 0) {
    Mix_HaltChannel(channel);
  }
}

bool SdlVoices::playing(int voice) const {
  int channel = channel_of(voice);
  if (channel >= stream_channel && channel < quick_first) {
    const auto& play = streams_[channel - stream_channel];
    return play && !play->over();
  }
  if (channel >= quick_first) {
    SDL_LockAudioDevice(quick_device_);
    const bool on = quick_[channel - quick_first].chunk != nullptr;
    SDL_UnlockAudioDevice(quick_device_);
    return on;
  }
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlVoices::set_volume(int voice, float volume) {
  int channel = channel_of(voice);
  int level = mixer_level(volume);
  if (channel >= stream_channel && channel < quick_first) {
    streams_[channel - stream_channel]->set_level(level);
  } else if (channel >= quick_first) {
    SDL_LockAudioDevice(quick_device_);
    quick_[channel - quick_first].volume = level;
    SDL_UnlockAudioDevice(quick_device_);
  } else if (channel >= 0) {
    fades_[channel].to = level;
  }
}

}  // namespace engine
