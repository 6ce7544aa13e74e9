// The least that any SDL game must do: open a window and draw one line of Chinese. Prints its peak memory.

#include <iostream>

#include <SDL.h>
#include <SDL_ttf.h>

#include "Memory.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 1080, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Surface* line = TTF_RenderUTF8_Blended(TTF_OpenFont(FONT_FILE, 40), "替天行道，忠义双全", {255, 255, 255, 255});
    if (!renderer || !line) return EXIT_FAILURE;

    const SDL_Rect place{40, 40, line->w, line->h};
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, line), nullptr, &place);
    SDL_RenderPresent(renderer);
    std::cout << tavrelle::Memory::Peak() << std::endl;
    SDL_Quit();
}
