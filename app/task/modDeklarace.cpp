#include "modDeklarace.h"
// Stub: to be replaced.
namespace modDeklarace {
TaskModel Uloha;
int32_t DruhCviceni = 0;
int16_t Zkouseni = 0;
QString SouborUlohy;
QString NazevUlohy;
int16_t CisloOtazky = 0;
int16_t KrokOtazky = 0;
int16_t PocetKroku = 0;
int16_t Zauctovano[3] = {0, 0, 0};
int32_t Odecist = 0;
int32_t CelkemAktiv = 0;
int32_t CelkemPasiv = 0;
int16_t PocetZodpovezenych = 0;
int16_t PocetChyb = 0;
scripting::FileSystemObject* fso = nullptr;
}  // namespace modDeklarace
