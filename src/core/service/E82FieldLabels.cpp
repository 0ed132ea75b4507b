// The table of .e82 line labels. "\xB7" is the middle dot of Windows-1252.
#include "service/E82FieldLabels.h"

namespace mq {

// Fills the .e82 label table: every slot is emptied, then fixed labels and three generated runs
// set the known keys, each label being its key, a comma, a field name and '='. Keys 13, 27 to 31
// and 73 upward stay empty.
void e82FieldLabels(Camps& camps) {
    camps.fill(std::string());
    camps[0] = "0,No usat=";
    camps[1] = "1,Network (xPON,RFoG)=";
    camps[2] = "2,Camp actiu XPON=";
    camps[3] = "3,Camp actiu pantalla OLT=";
    camps[4] = "4,Camp actiu pantalla PWR=";
    camps[5] = "5,Camp actiu pantalla MENU=";
    camps[6] =
        "6,Idioma sel\xB7"
        "eccionat[0:11]=";
    camps[7] = "7,Estat del beep[0:1]=";
    camps[8] = "8,Estat del BackLigth=";
    camps[9] = "9,Valor contrast LCD=";
    camps[10] = "10,Valor del conversor AD per VBat 8.4V=";
    camps[11] = "11,Camp actiu pantalla Setup=";
    camps[12] = "12,Camp actiu pantalla Config=";
    camps[14] = "14,Pantalla Actual=";
    camps[15] = "15,Lambda Sel\xB7leccionada PwrMeter=";
    // Ten threshold selections, one per wavelength, on keys 16 to 25: wl 3 gives key 19, whose
    // label ends in WL3 [0:9]=.
    for (int wl = 0; wl < 10; ++wl) {
        camps[16 + wl] = std::to_string(16 + wl) + ",Threshold Sel\xB7leccionat WL" +
                         std::to_string(wl) + " [0:9]=";
    }
    camps[26] = "26,Threshold Sel per editar=";
    for (int t = 0; t < e82::kThresholds; ++t) {
        // Each threshold takes three consecutive keys: t 2 gives 38 low, 39 high and 40 name; t 9
        // ends at 61, just below the count key 62.
        const int key = e82::kFirstThreshold + 3 * t;
        const std::string index = std::to_string(t);
        camps[key] = std::to_string(key) + ",Valor Low Threshold(" + index + ")=";
        camps[key + 1] = std::to_string(key + 1) + ",Valor High Threshold(" + index + ")=";
        camps[key + 2] = std::to_string(key + 2) + ",Nom Threshold(" + index + ")=";
    }
    camps[e82::kCountKey] = "62,Nombre de lambdes calibrades=";
    for (int k = 0; k < e82::kWavelengths; ++k) {
        const int key = e82::kFirstWavelength + k;
        camps[key] = std::to_string(key) + ",Valor de Wavelenght(" + std::to_string(k) + ")=";
    }
}

}  // namespace mq
