#pragma once
#include "model/PlayerRecord.h"
#include "ui/Screen.h"

class CPlayer;
class CTeam;

// "Negotiate Contract": a club offers a free agent a new contract, or one of its players an
// extension. The user types a yearly salary and a length; the player answers at once; an
// accepted offer is signed, and during the free-agent period submitted instead. The opener
// constructs it (it draws itself), runs it and deletes it.
class CNegotiateContractScreen : public CScreen {
public:
    CNegotiateContractScreen(CTeam* team, CPlayer* player, bool extension);

    void Draw() override;
    void HandleCommand(int command) override;
    // The standard loop; g_command is 0 again on return.
    void Run();

    CTeam* m_team;
    CPlayer* m_player;
    unsigned char m_isExtension;
    unsigned char m_accepted = 0;
    unsigned char m_offerComplete = 0;
    CContractTerms m_offer{};

private:
    void DrawPlayerBoxes() const;
    void DrawStatistics() const;
    void DrawOffer();
    void DrawPlayerCommentary();
    void AskSalary();
    void AskYears();
    void SubmitOffer();
};
